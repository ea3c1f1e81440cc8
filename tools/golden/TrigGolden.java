// Golden vectors for sin, cos and tan from StrictMath, in the format of tests/support/golden.hpp.
// Deterministic: a fixed seed, so rerunning gives the same file.
//   java tools/golden/TrigGolden.java > tests/data/golden_trig.txt
// Left out, because the library's rule differs and a table tests it: Inf and NaN arguments (the
// library returns its default NaN).
import java.math.BigDecimal;
import java.math.MathContext;
import java.util.LinkedHashSet;
import java.util.Random;
import java.util.Set;

public class TrigGolden {
    static final Random RNG = new Random(0x5EED2026L);
    static final StringBuilder OUT = new StringBuilder();
    static final MathContext MC = new MathContext(190);
    static final BigDecimal PIO2 = new BigDecimal(
        "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798214"
        + "808651328230664709384460955058223172535940812848111745028410270193852110555964462294895493038196")
        .divide(BigDecimal.valueOf(2), MC);

    static String hex(double d) { return String.format("%016X", Double.doubleToRawLongBits(d)); }
    static double fromWords(int hi, int lo) { return Double.longBitsToDouble(((long) hi << 32) | (lo & 0xFFFFFFFFL)); }
    static void both(Set<Double> s, double v) { s.add(v); s.add(-v); }

    // The double nearest n*pi/2 and its neighbours up to `ulps` away, both signs.
    static void nearMultiple(Set<Double> s, long n, int ulps) {
        double v = PIO2.multiply(BigDecimal.valueOf(n), MC).doubleValue();
        both(s, v);
        double up = v, down = v;
        for (int i = 0; i < ulps; i++) {
            up = Math.nextUp(up);
            down = Math.nextDown(down);
            both(s, up);
            both(s, down);
        }
    }

    // Upper words hw-1, hw, hw+1 with edge and random lower words, and random values within 1/16 of
    // the threshold, where two paths meet.
    static void around(Set<Double> s, int hw) {
        for (int d = -1; d <= 1; d++) {
            for (int lo : new int[] {0, 1, 0xFFFFFFFF, RNG.nextInt()}) both(s, fromWords(hw + d, lo));
        }
        double t = fromWords(hw, 0);
        for (int i = 0; i < 16; i++) {
            double v = t * (1 + (RNG.nextDouble() - 0.5) / 8);
            s.add(RNG.nextBoolean() ? v : -v);
        }
    }

    public static void main(String[] a) {
        OUT.append("# java tools/golden/TrigGolden.java > tests/data/golden_trig.txt\n");
        OUT.append("# StrictMath results for finite arguments; Inf and NaN are left to the tables.\n");
        Set<Double> s = new LinkedHashSet<>();

        double[] specials = {0.0, Double.MIN_VALUE, 0x1.0p-1050, Double.MIN_NORMAL, 0x1.fffffffffffffp-1023, 1e-300,
                             0x1.0p-28, 0x1.0p-27, 0.3, 0.5, 0.78125, 1.0, 2.0, 3.0, 1e22, 1e300, Double.MAX_VALUE,
                             Math.scalb(6381956970095103.0, 797)};  // the last: the closest double to a multiple of pi/2
        for (double d : specials) both(s, d);

        // Kernel and reduction thresholds: 2^-28 and 2^-27 shortcuts, the cosine's 0.3 and 0.78125
        // splits, the tangent's 0.6744 switch, pi/4, pi/2 (a deeper first step), 3pi/4, 2^19*pi/2 and
        // the top of the double range.
        for (int t : new int[] {0x3E300000, 0x3E400000, 0x3FD33333, 0x3FE59428, 0x3FE90000, 0x3FE921FB, 0x3FF921FB,
                                0x4002D97C, 0x413921FB, 0x413921FC, 0x7FEFFFFF}) {
            around(s, t);
        }

        // Near n*pi/2: every n to 260 (the cancellation table covers n < 32), then spread out to 2^60,
        // where the large-argument kernel works on a near-integral multiple.
        for (long n = 1; n <= 260; n++) nearMultiple(s, n, n <= 40 ? 2 : 1);
        for (int i = 0; i < 120; i++) nearMultiple(s, 260 + RNG.nextInt(1 << 19), 1);
        for (int i = 0; i < 120; i++) nearMultiple(s, (1L << 19) + (RNG.nextLong() >>> (4 + RNG.nextInt(40))), 1);

        // One value in every binade, subnormals and the large-argument kernel included.
        for (int e = -1074; e <= 1023; e++) {
            double m = e < -1022 ? 1.0 : 1 + RNG.nextDouble();
            s.add(RNG.nextBoolean() ? Math.scalb(m, e) : -Math.scalb(m, e));
        }

        for (int i = 0; i < 600; i++) s.add(RNG.nextDouble() * 20 - 10);
        for (int i = 0; i < 300; i++) s.add(RNG.nextDouble() * 2e6 - 1e6);
        for (int i = 0; i < 600; ) {
            double v = Double.longBitsToDouble(RNG.nextLong());
            if (Double.isNaN(v) || Double.isInfinite(v)) continue;
            s.add(v);
            i++;
        }

        s.removeIf(x -> Double.isNaN(x) || Double.isInfinite(x));
        for (double x : s) OUT.append("sin ").append(hex(x)).append(' ').append(hex(StrictMath.sin(x))).append('\n');
        for (double x : s) OUT.append("cos ").append(hex(x)).append(' ').append(hex(StrictMath.cos(x))).append('\n');
        for (double x : s) OUT.append("tan ").append(hex(x)).append(' ').append(hex(StrictMath.tan(x))).append('\n');
        System.out.print(OUT);
    }
}
