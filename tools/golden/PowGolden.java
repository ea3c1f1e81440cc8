// Golden vectors for the double power kernel, from StrictMath.pow.
// Usage: java tools/golden/PowGolden.java > tests/data/golden_pow.txt
// Output: "pow <x bits> <y bits> <result bits>" per line; the seed is fixed, so runs are identical.
import java.util.ArrayList;
import java.util.List;
import java.util.Random;

public class PowGolden {
    static final StringBuilder out = new StringBuilder();

    static void emit(double x, double y) {
        double r = StrictMath.pow(x, y);
        out.append(String.format("pow %016X %016X %016X%n", Double.doubleToRawLongBits(x),
                Double.doubleToRawLongBits(y), Double.doubleToRawLongBits(r)));
    }

    static double d(long bits) { return Double.longBitsToDouble(bits); }

    static double log2(double x) { return StrictMath.log(x) / StrictMath.log(2.0); }

    // y at and around the value where y*log2(x) crosses target, `span` ulps each side.
    static void around(double x, double target, int span) {
        double y = target / log2(Math.abs(x));
        if (!Double.isFinite(y)) return;
        double lo = y;
        for (int i = 0; i < span; i++) lo = Math.nextDown(lo);
        double v = lo;
        for (int i = 0; i <= 2 * span; i++) {
            emit(x, v);
            v = Math.nextUp(v);
        }
    }

    public static void main(String[] args) {
        final double two31 = 2147483648.0, two52 = 4503599627370496.0, two53 = 9007199254740992.0;
        final double two63 = 9223372036854775808.0, two64 = 18446744073709551616.0;
        final double inf = Double.POSITIVE_INFINITY;

        double[] exponents = {
            0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 4.0, 0.25, 1.5, -1.5, 2.5, -2.5,
            1.0 / 3.0, -1.0 / 3.0, 0.1, 1e-300, d(0x0000000000000001L), -d(0x000FFFFFFFFFFFFFL),
            1023.0, 1024.0, 1025.0, -1022.0, -1074.0, -1075.0, -1076.0, 1e300, -1e300,
            two31, two31 + 1, -(two31 + 1), two31 + 2, d(0x41E0000000000001L), d(0x41E0000100000000L),
            two52, two52 + 1, -(two52 + 1), two52 + 0.5, two53 - 1, -(two53 - 1), two53 - 2, two53, -two53,
            two53 + 2, two63, -two63, two64, d(0x43F0000000000001L), d(0x43F0000100000000L), 0x1p70,
            inf, -inf, Double.NaN
        };
        double[] bases = {
            0.0, -0.0, 1.0, -1.0, inf, -inf, Double.NaN, d(0xFFF8000000000000L), d(0x7FF8000000000123L),
            2.0, -2.0, 0.5, -0.5, 3.0, -3.0, -8.0, 10.0, Math.E, 0.1, -0.1, 1e300, -1e300, 1e-300,
            Double.MAX_VALUE, -Double.MAX_VALUE, Double.MIN_NORMAL, d(0x0000000000000001L),
            -d(0x0000000000000001L), d(0x000FFFFFFFFFFFFFL), d(0x0008000000000000L), -d(0x0000000000001234L),
            Math.nextUp(1.0), Math.nextDown(1.0), -Math.nextUp(1.0), -Math.nextDown(1.0),
            1 + 0x1p-20, 1 - 0x1p-21, 1 + 0x1p-30, d(0x3FEFFFFF00000000L), d(0x3FEFFFFEFFFFFFFFL),
            d(0x3FF00000FFFFFFFFL), d(0x3FF0000100000000L),
            d(0x3FF3988E00000000L), d(0x3FF3988F00000000L), d(0x3FFBB67900000000L), d(0x3FFBB67A00000000L)
        };
        out.append("# java tools/golden/PowGolden.java > tests/data/golden_pow.txt\n");
        out.append("# special bases x special exponents\n");
        for (double x : bases)
            for (double y : exponents) emit(x, y);

        out.append("# y*log2|x| around 1024, 1023, -1022, -1074 and -1075\n");
        double[] thresholdBases = {
            2.0, 0.5, 3.0, 10.0, 0.1, Math.E, 1.5, 1.0000001, 0.9999999, 1 + 0x1p-30, 1 - 0x1p-30,
            1e300, 1e-300, Double.MAX_VALUE, d(0x0000000000000001L), d(0x000FFFFFFFFFFFFFL), 1.2247, 1.7321,
            7.389, 123456.789
        };
        double[] targets = {1024.0, 1023.0, -1022.0, -1074.0, -1075.0};
        for (double x : thresholdBases)
            for (double target : targets) around(x, target, 6);
        Random rnd = new Random(0x9E3779B97F4A7C15L);
        for (int i = 0; i < 20; i++) {
            double x = Math.scalb(1 + rnd.nextDouble(), rnd.nextInt(2000) - 1000);
            for (double target : targets) around(x, target, 4);
        }

        out.append("# negative bases with odd and even integer exponents at the limits\n");
        for (double y : new double[] {1023, 1024, 1025, 1073, -1073, -1074, -1075, -1076, -1077})
            for (double x : new double[] {-2.0, -0.5, -Math.nextUp(2.0), -Math.nextDown(2.0),
                    -Math.nextUp(0.5)})
                emit(x, y);
        for (double y : new double[] {two31 + 1, -(two31 + 1), two31 + 3, two53 - 1, -(two53 - 1)})
            for (double x : new double[] {-2.0, -0.5, -Math.nextUp(1.0), -Math.nextDown(1.0), -(1 + 0x1p-30),
                    -(1 - 0x1p-40), -d(0x3FEFFFFF00000000L), -d(0x3FF0000100000000L)})
                emit(x, y);

        out.append("# |y| > 2^31 with x within 2^-20 of 1\n");
        List<Double> nearOne = new ArrayList<>();
        for (int k = 1; k <= 6; k++) {
            nearOne.add(1 + k * 0x1p-52);
            nearOne.add(1 - k * 0x1p-53);
        }
        for (int e = 21; e <= 50; e += 3) {
            nearOne.add(1 + StrictMath.scalb(1.0, -e));
            nearOne.add(1 - StrictMath.scalb(1.0, -e));
        }
        for (double x : nearOne) {
            for (double y : new double[] {two31 * 1.5, -two31 * 1.5, 0x1p40, -0x1p40, 0x1p52 + 1, 0x1p60,
                    -0x1p60, two64})
                emit(x, y);
            for (double target : new double[] {1024.0, -1075.0}) around(x, target, 3);
        }

        out.append("# random: typical ranges\n");
        for (int i = 0; i < 2500; i++) emit(rnd.nextDouble() * 10, rnd.nextDouble() * 40 - 20);
        out.append("# random: any exponent of x, y*log2|x| within about +-1100\n");
        for (int i = 0; i < 2500; i++) {
            double x = Math.scalb(1 + rnd.nextDouble(), rnd.nextInt(2098) - 1074);
            if (x == 0) continue;
            double y = (rnd.nextDouble() * 2 - 1) * 1100 / Math.max(1e-3, Math.abs(log2(x)));
            emit(x, y);
        }
        out.append("# random: negative bases with integer exponents\n");
        for (int i = 0; i < 1000; i++) {
            double x = -Math.scalb(1 + rnd.nextDouble(), rnd.nextInt(40) - 20);
            emit(x, rnd.nextInt(601) - 300);
        }
        out.append("# random: x near 1, large |y|\n");
        for (int i = 0; i < 600; i++) {
            double x = 1 + (rnd.nextDouble() * 2 - 1) * 0x1p-20;
            double y = (rnd.nextBoolean() ? 1 : -1) * Math.scalb(1 + rnd.nextDouble(), 20 + rnd.nextInt(30));
            emit(x, y);
        }
        out.append("# random: any bit patterns\n");
        for (int i = 0; i < 1000; i++)
            emit(Double.longBitsToDouble(rnd.nextLong()), Double.longBitsToDouble(rnd.nextLong()));
        System.out.print(out);
    }
}
