// Golden vectors for the exponential, logarithm and hyperbolic kernels: StrictMath's results (the
// fdlibm algorithms bit for bit) for arguments at and around every branch threshold of each
// function, special values, spreads over the working range and random bit patterns. The output
// is deterministic: every function draws from its own fixed-seed generator.
//
// Run from the repository root:
//   java tools/golden/ExpLogGolden.java > tests/data/golden_exp_log.txt
import java.util.LinkedHashSet;
import java.util.Random;
import java.util.function.DoubleUnaryOperator;

public class ExpLogGolden {
    private static final long SEED = 0x5EED2026L;
    private static final long SIGN = 0x8000000000000000L;
    private static final double LN2 = 0.6931471805599453;

    private final String name;
    private final DoubleUnaryOperator f;
    private final Random rnd;
    private final LinkedHashSet<Long> args = new LinkedHashSet<>();

    private ExpLogGolden(String name, DoubleUnaryOperator f) {
        this.name = name;
        this.f = f;
        this.rnd = new Random(SEED ^ name.hashCode());
        specials();
    }

    private static long bits(double x) { return Double.doubleToRawLongBits(x); }

    private static long words(long hi, long lo) { return (hi << 32) | (lo & 0xFFFFFFFFL); }

    private void add(long b) { args.add(b); }

    // b and its neighbours up to n ulps away on either side (b must not be a zero).
    private void around(long b, int n) {
        for (int d = -n; d <= n; d++) add(b + d);
    }

    // The threshold and its neighbours for both signs.
    private void aroundBoth(long b, int n) {
        around(b & ~SIGN, n);
        around(b | SIGN, n);
    }

    // A threshold stated on the upper word: the first double with that upper word, +-3 ulps.
    private ExpLogGolden highWords(long... hws) {
        for (long hw : hws) aroundBoth(words(hw, 0), 3);
        return this;
    }

    // A threshold stated on the whole pattern, +-4 ulps, for the sign it is stated with.
    private ExpLogGolden exact(long... bs) {
        for (long b : bs) around(b, 4);
        return this;
    }

    private void specials() {
        long[] magnitudes = {
            0L, 1L, 2L, 0x000FFFFFFFFFFFFFL, 0x0010000000000000L, 0x0010000000000001L,
            bits(0.5), bits(1.0), bits(2.0), bits(10.0), 0x7FEFFFFFFFFFFFFFL, 0x7FF0000000000000L,
        };
        for (long m : magnitudes) {
            add(m);
            add(m | SIGN);
        }
        // NaNs: quiet, signalling, with a payload, both signs. Their results are this library's own.
        add(0x7FF8000000000000L);
        add(0xFFF8000000000000L);
        add(0x7FF0000000000001L);
        add(0x7FF8000000000123L);
        add(0xFFF4000000000000L);
    }

    private ExpLogGolden uniform(double lo, double hi, int n) {
        for (int i = 0; i < n; i++) add(bits(lo + (hi - lo) * rnd.nextDouble()));
        return this;
    }

    // Random sign and mantissa, biased exponent uniform in [elo, ehi] (0 gives subnormals).
    private ExpLogGolden exponents(int elo, int ehi, boolean bothSigns, int n) {
        for (int i = 0; i < n; i++) {
            long e = elo + rnd.nextInt(ehi - elo + 1);
            long m = rnd.nextLong() & 0x000FFFFFFFFFFFFFL;
            long s = bothSigns && rnd.nextBoolean() ? SIGN : 0L;
            add(s | (e << 52) | m);
        }
        return this;
    }

    private ExpLogGolden anyBits(int n) {
        for (int i = 0; i < n; i++) add(rnd.nextLong());
        return this;
    }

    // Midpoints (j + 1/2)*ln2 where the nearest-integer reduction changes k, +-2 ulps.
    private ExpLogGolden reductionSteps(int jlo, int jhi, int step) {
        for (int j = jlo; j <= jhi; j += step) around(bits((j + 0.5) * LN2), 2);
        return this;
    }

    // Upper-word mantissas m (20 bits) at several exponents, with low words 0, all ones and random:
    // the mantissa tests of the logarithms.
    private ExpLogGolden mantissas(long[] biasedExponents, long... ms) {
        for (long e : biasedExponents) {
            for (long m : ms) {
                long hw = (e << 20) | m;
                add(words(hw, 0));
                add(words(hw, 0xFFFFFFFFL));
                add(words(hw, rnd.nextInt()));
            }
        }
        return this;
    }

    // Arguments x = u - 1 where u has the given upper-word mantissa: the normalisation of 1 + x.
    private ExpLogGolden onePlusMantissas(long... ms) {
        for (long e = 0x3FE; e <= 0x434; e += 3) {
            for (long m : ms) {
                double u = Double.longBitsToDouble(words((e << 20) | m, rnd.nextInt()));
                add(bits(u - 1.0));
                add(bits(Double.longBitsToDouble(words((e << 20) | m, 0)) - 1.0));
            }
        }
        return this;
    }

    private ExpLogGolden values(double... xs) {
        for (double x : xs) add(bits(x));
        return this;
    }

    private void print(StringBuilder out) {
        for (long b : args) {
            double y = f.applyAsDouble(Double.longBitsToDouble(b));
            out.append(String.format("%s %016X %016X%n", name, b, bits(y)));
        }
    }

    public static void main(String[] argv) {
        StringBuilder out = new StringBuilder();
        out.append("# java tools/golden/ExpLogGolden.java > tests/data/golden_exp_log.txt\n");
        out.append("# <function> <argument bits> <StrictMath result bits>; seed 0x5EED2026\n");

        long[] someExponents = {0x001, 0x3FE, 0x3FF, 0x400, 0x433, 0x7FE};
        long[] mantissaTests = {0x00000, 0x00001, 0x00002, 0xFFFFD, 0xFFFFE, 0xFFFFF, 0x61479, 0x6147A,
                                0x6147B, 0x6A09B, 0x6A09C, 0x6A09D, 0x6B850, 0x6B851, 0x6B852};

        new ExpLogGolden("exp", StrictMath::exp)
            .highWords(0x40862E42, 0x3FD62E42, 0x3FD62E43, 0x3FF0A2B1, 0x3FF0A2B2, 0x3E300000)
            .exact(0x40862E42FEFA39EFL, 0xC0874910D52D3051L, bits(-1021.5 * LN2), bits(-1022.5 * LN2))
            .reductionSteps(-30, 30, 1).reductionSteps(-1080, 1030, 29)
            .reductionSteps(-1077, -1070, 1).reductionSteps(-1024, -1019, 1).reductionSteps(1020, 1024, 1)
            .uniform(-745.2, 709.8, 500).uniform(-709.0, -707.0, 100).uniform(-745.2, -708.0, 100)
            .uniform(-2, 2, 300).exponents(0x3C0, 0x409, true, 500).anyBits(300)
            .print(out);

        new ExpLogGolden("expm1", StrictMath::expm1)
            .highWords(0x4043687A, 0x40862E42, 0x3FD62E42, 0x3FD62E43, 0x3FF0A2B1, 0x3FF0A2B2, 0x3C900000)
            .exact(0x40862E42FEFA39EFL)
            .reductionSteps(-60, 60, 1).reductionSteps(1015, 1024, 1)
            .uniform(0.34, 0.45, 150).uniform(-40, 40, 500).uniform(-1, 1, 400).uniform(-745, 710, 300)
            .exponents(0x3B0, 0x409, true, 600).anyBits(300)
            .print(out);

        new ExpLogGolden("log", StrictMath::log)
            .highWords(0x00100000, 0x3FF00000)
            .mantissas(someExponents, mantissaTests)
            .values(Math.sqrt(2), Math.sqrt(0.5), Math.E, 1e-300, 1e300)
            .exponents(0, 0x7FE, false, 900).uniform(0.5, 2, 400).uniform(1 - 1e-6, 1 + 1e-6, 200)
            .exponents(0, 0, false, 100).anyBits(300)
            .print(out);

        new ExpLogGolden("log1p", StrictMath::log1p)
            .highWords(0x3FDA8279, 0x3FDA827A, 0x3E200000, 0x3C900000, 0x3FD2BEC3, 0x3FD2BEC4, 0x43400000,
                       0x3FF00000)
            .onePlusMantissas(0x00000, 0x00001, 0xFFFFC, 0xFFFFD, 0xFFFFF, 0x6A09D, 0x6A09E, 0x6A09F)
            .uniform(-1, 1, 600).exponents(0x3C0, 0x43F, true, 600).uniform(-1, -0.999, 100)
            .exponents(0x430, 0x7FE, false, 200).anyBits(300)
            .print(out);

        ExpLogGolden log10 = new ExpLogGolden("log10", StrictMath::log10);
        for (int p = -307; p <= 308; p += 7) log10.around(bits(Double.parseDouble("1e" + p)), 1);
        log10.highWords(0x00100000, 0x3FF00000)
            .mantissas(someExponents, mantissaTests)
            .exponents(0, 0x7FE, false, 900).uniform(0.5, 2, 300).uniform(1 - 1e-6, 1 + 1e-6, 200)
            .exponents(0, 0, false, 100).anyBits(300)
            .print(out);

        new ExpLogGolden("cosh", StrictMath::cosh)
            .highWords(0x3FD62E42, 0x3FD62E43, 0x3C800000, 0x40360000, 0x40862E42, 0x408633CE)
            .exact(0x408633CE8FB9F87DL, 0xC08633CE8FB9F87DL)
            .uniform(-25, 25, 600).uniform(-711, 711, 400).exponents(0x3C0, 0x409, true, 600).anyBits(300)
            .print(out);

        new ExpLogGolden("sinh", StrictMath::sinh)
            .highWords(0x3E300000, 0x3FF00000, 0x40360000, 0x40862E42, 0x408633CE)
            .exact(0x408633CE8FB9F87DL, 0xC08633CE8FB9F87DL)
            .uniform(-25, 25, 600).uniform(-711, 711, 400).exponents(0x3C0, 0x409, true, 600).anyBits(300)
            .print(out);

        new ExpLogGolden("tanh", StrictMath::tanh)
            .highWords(0x3C800000, 0x3FF00000, 0x40360000)
            .uniform(-25, 25, 800).uniform(-2, 2, 300).exponents(0x3B0, 0x405, true, 800).anyBits(300)
            .print(out);

        System.out.print(out);
    }
}
