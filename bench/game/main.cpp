/*
 * Runs the one measure named on the command line, and supplies the row printer that the measures
 * share.
 */
#include <cstdio>
#include <cstdlib>
#include <map>

#include "measures.h"

namespace plovik::bench {

void printRow(std::string_view measure, const std::string& figure, std::string_view target) {
    // A string_view need not end in a null, which %s relies on, so it is copied into a string
    // first.
    std::printf("| %-58s | %-22s | %-22s |\n", std::string(measure).c_str(), figure.c_str(),
                std::string(target).c_str());
}

}  // namespace plovik::bench

int main(int argc, char** argv) {
    using namespace plovik::bench;
    const std::map<std::string_view, void (*)()> measures{
        {"scenes", measureScenes}, {"idle", measureIdlePlay}, {"memory", measureMemory}};
    if (argc != 2 || !measures.contains(argv[1])) {
        std::fputs("usage: pachinko-speed scenes|idle|memory (bench/speed.sh runs them all)\n", stderr);
        return EXIT_FAILURE;
    }
    measures.at(argv[1])();
}
