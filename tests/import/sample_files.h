#pragma once
// Small model files the tests write themselves.

#include <cstdio>
#include <string>

namespace importer_test {

// An OBJ of two named cubes of quads, the second one beside the first.
inline std::string two_cubes_obj()
{
    std::string text;
    for (int cube = 0; cube < 2; ++cube) {
        text += cube == 0 ? "o Wheel\n" : "o Body\n";
        for (int i = 0; i < 8; ++i)
            text += "v " + std::to_string((i & 1) + 3 * cube) + " " + std::to_string(i >> 1 & 1) + " " +
                    std::to_string(i >> 2 & 1) + "\n";
        const int b = cube * 8 + 1;
        for (const auto& q : {"0 2 3 1", "4 5 7 6", "0 1 5 4", "2 6 7 3", "0 4 6 2", "1 3 7 5"}) {
            int a, c, d, e;
            std::sscanf(q, "%d %d %d %d", &a, &c, &d, &e);
            text += "f " + std::to_string(a + b) + " " + std::to_string(c + b) + " " + std::to_string(d + b) +
                    " " + std::to_string(e + b) + "\n";
        }
    }
    return text;
}

// A grid of n x n squares of two triangles whose rows tilt alternately up and
// down, so that every row edge is a crease of 53 degrees.
inline std::string zigzag_obj(int n)
{
    std::string text;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            text +=
                "v " + std::to_string(i) + " " + (j % 2 == 0 ? "0" : "0.5") + " " + std::to_string(j) + "\n";
    const auto at = [&](int i, int j) { return std::to_string(j * (n + 1) + i + 1); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            text += "f " + at(i, j) + " " + at(i + 1, j) + " " + at(i + 1, j + 1) + "\n";
            text += "f " + at(i, j) + " " + at(i + 1, j + 1) + " " + at(i, j + 1) + "\n";
        }
    return text;
}

}  // namespace importer_test
