// A program outside the project: finds the installed library and adds two arrays through it.
#include <cstdio>

#include <vxkit/vxkit.hpp>

int main() {
    double a[3] = {1.0, 2.0, 3.0};
    double b[3] = {0.5, 0.25, 0.125};
    double c[3] = {};
    vx::Plus<double, double, double>(c, a, b, 1, 1, 1, 3);
    std::printf("libvxkit %s: %g %g %g\n", libvxkit_version, c[0], c[1], c[2]);
    return (c[0] == 1.5 && c[1] == 2.25 && c[2] == 3.125) ? 0 : 1;
}
