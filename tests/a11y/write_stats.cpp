// Writes a saved pet as the game itself writes one, so the harness can start
// from any stage without playing up to it.
// Usage: write_stats FILE HAPPINESS WEIGHT AGE INTELLIGENCE WEEKDAY NAME
#include "pet/StatsFormat.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s FILE HAPPINESS WEIGHT AGE INTELLIGENCE WEEKDAY NAME\n", argv[0]);
        return 2;
    }
    const std::string text = vz::WriteStatsText(std::atoi(argv[2]), std::strtof(argv[3], nullptr), std::atoi(argv[4]),
                                                std::strtof(argv[5], nullptr), std::atoi(argv[6]), argv[7]);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    return out.good() ? 0 : 1;
}
