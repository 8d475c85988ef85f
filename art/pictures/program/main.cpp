// Draws the game's pictures.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "kit/pictures.h"
#include "program/contact_sheets.h"
#include "program/counter_font.h"
#include "program/png_file.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// An empty folder path skips that output, and an empty list of families or prefixes lets every
// picture through.
struct Options {
    fs::path out;
    fs::path sheets;
    std::vector<std::string> families;
    std::vector<std::string> prefixes;
    int cell = 310;
    // hardware_concurrency may return 0 when the number is unknown.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
};

std::vector<Picture> chosenPictures(const Options& options) {
    std::vector<Picture> pictures = Pictures::all();
    // A picture must pass both filters, but one match within each list is enough.
    std::erase_if(pictures, [&](const Picture& picture) {
        const auto begins = [&](const std::string& prefix) { return picture.name.starts_with(prefix); };
        return (!options.families.empty() && std::ranges::count(options.families, picture.family) == 0) ||
               (!options.prefixes.empty() && std::ranges::none_of(options.prefixes, begins));
    });
    if (pictures.empty()) throw std::runtime_error("no picture matches");
    return pictures;
}

Bitmap render(const Picture& picture) {
    const int density = static_cast<int>(picture.density);
    Bitmap bitmap({picture.size.width * density, picture.size.height * density});
    bitmap.draw([&](cairo_t* cr) {
        // The drawing keeps to layout points: a 130 by 130 picture of double density fills 260 by
        // 260 pixels with the same coordinates.
        cairo_scale(cr, density, density);
        picture.draw(cr);
    });
    return bitmap;
}

void save(const Bitmap& bitmap, const Picture& picture, const fs::path& folder) {
    fs::path file = folder / (picture.name + ".png"), otherDensity = folder / (picture.name + "@2x.png");
    if (picture.density == Density::Double) std::swap(file, otherDensity);
    writePng(bitmap, file);
    // Comes after the write, so a failed write leaves the other file in place. A missing file is
    // no error here.
    fs::remove(otherDensity);  // left by an earlier build, it could hide the new file
}

// One line that counts up on a terminal, and a line for every quarter in a log.
void showProgress(std::size_t done, std::size_t total) {
    static const bool terminal = isatty(STDOUT_FILENO);
    // Prints when the count enters a new quarter: of 8 pictures, after 2, 4, 6 and 8. `done` must
    // be at least 1, as the subtraction is unsigned.
    if (!terminal && done * 4 / total == (done - 1) * 4 / total) return;
    std::cout << "Drawing pictures: " << done << " of " << total << (terminal && done < total ? '\r' : '\n')
              << std::flush;
}

// Runs `work` for each picture's index on several threads, and reports every failure. Returns whether there was none.
bool forEach(const std::vector<Picture>& pictures, unsigned jobs, const std::function<void(std::size_t)>& work) {
    // Hands each index to exactly one worker; a worker stops when it draws a number past the end.
    std::atomic<std::size_t> next = 0;
    std::mutex reportMutex;
    std::size_t done = 0;
    bool succeeded = true;
    const auto worker = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the program, so it is
                // reported here and the worker goes on. This lock is released with the block,
                // before the same mutex is taken again below.
                const std::scoped_lock lock(reportMutex);
                std::cerr << pictures[i].name << ": " << error.what() << '\n';
                succeeded = false;
            }
            // Failed pictures count too, so the progress reaches the total. The lock guards `done`
            // and keeps lines from mixing.
            const std::scoped_lock lock(reportMutex);
            showProgress(++done, pictures.size());
        }
    };
    std::vector<std::jthread> threads(jobs);
    for (std::jthread& thread : threads) thread = std::jthread(worker);
    // Destroying a jthread joins it, so `succeeded` is read only after all the workers have
    // finished with the locals they refer to.
    threads.clear();
    return succeeded;
}

bool run(const Options& options) {
    const std::vector<Picture> pictures = chosenPictures(options);
    for (const fs::path& folder : {options.out, options.sheets}) {
        if (!folder.empty()) fs::create_directories(folder);
    }
    if (!options.out.empty()) writeCounterFonts(options.out / "fonts");
    // Full length from the start, so that each thread can write its own element without a lock. A
    // picture that fails keeps its 1 by 1 placeholder on the sheet.
    std::vector<Bitmap> thumbnails(pictures.size(), Bitmap({1, 1}));
    const bool succeeded = forEach(pictures, options.jobs, [&](std::size_t i) {
        // Lives for one picture only, so the memory for full-size bitmaps grows with the threads
        // and not with the list.
        const Bitmap bitmap = render(pictures[i]);
        if (!options.out.empty()) save(bitmap, pictures[i], options.out);
        if (!options.sheets.empty()) thumbnails[i] = thumbnail(bitmap, pictures[i], options.cell);
    });
    // Needs every thumbnail, so it waits until forEach has returned.
    if (!options.sheets.empty()) writeContactSheets(pictures, thumbnails, options.sheets);
    return succeeded;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    art::Options options;
    CLI::App app("Draws Plovik's pictures.");
    app.add_option("--out", options.out, "Write the pictures and the counter font into this folder");
    app.add_option("--sheets", options.sheets, "Write contact sheets, family by family, into this folder");
    app.add_option("--family", options.families, "Only these families");
    app.add_option("--name", options.prefixes, "Only pictures whose names begin with one of these");
    app.add_option("--cell", options.cell, "Size of a picture on a contact sheet")->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "Number of threads")->check(CLI::PositiveNumber);
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    try {
        // One failed picture is enough for a failing exit status, though the others are still
        // written.
        return art::run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
