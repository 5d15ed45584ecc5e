/*
 * Runs the asset builder from the command line. main parses the options, opens the cache and hands
 * both to Build or, if a preview file is named, to Preview. Build stops early when the output
 * folder already carries the fingerprint of the sources, and otherwise assembles the release into
 * it. Preview gathers the drawings that match the given names and writes them into one PNG.
 * Failures arrive in main as exceptions, which it prints and turns into a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fnmatch.h>

#include <iostream>

#include "art/Preview.h"
#include "bundle/OutputFolder.h"
#include "bundle/Release.h"
#include "support/Text.h"

namespace assets {
namespace {

struct Options {
    std::string sources = "assets";
    std::string output = "build/assets";
    std::string preview;
    std::string machine;
    std::vector<std::string> patterns;
    bool stack = false;
};

std::string Fingerprint(const Path& sources, const Cache& cache) {
    std::string all;
    for (const Path& file : FilesBelow(sources)) {
        // With the relative path beside the content's hash, renaming a file changes the
        // fingerprint as editing does, while moving the whole source folder does not.
        all += file.lexically_relative(sources).string() + Md5(ReadFile(file));
    }
    return cache.KeyOf(all);
}

void Build(const Options& options, const Cache& cache) {
    OutputFolder output(options.output);
    const std::string fingerprint = Fingerprint(options.sources, cache);
    if (output.IsCurrent(fingerprint)) return;
    output.Fill(AssembleRelease(SourceTree(options.sources), cache), fingerprint);
    cache.Prune();
}

// The pointers lead into `bundles`, which must outlive the result. A drawing that several assets
// hold is found once for each of them.
std::vector<const Drawing*> Matching(const Bundles& bundles, const std::string& pattern) {
    std::vector<const Drawing*> found;
    for (const auto& [name, bundle] : bundles) {
        for (const Asset& asset : bundle.assets()) {
            for (const Drawing& drawing : asset.drawings) {
                if (fnmatch(pattern.c_str(), drawing.name().c_str(), 0) == 0) {
                    found.push_back(&drawing);
                }
            }
        }
    }
    if (found.empty()) throw std::runtime_error("nothing is named " + pattern);
    return found;
}

void Preview(const Options& options, const Cache& cache) {
    const SourceTree sources(options.sources);
    // The package is wrapped as a single bundle, so that both cases can be searched alike.
    const Bundles bundles = options.machine.empty() ? Bundles{{"package", sources.ReadPackage()}}
                                                    : sources.ReadMachine(options.machine);
    std::vector<Drawing> drawings;
    for (const std::string& pattern : options.patterns) {
        const auto found = Matching(bundles, pattern);
        // Rendering the matches in parallel first leaves the sheet to be put together from cached
        // drawings. The sheet follows the order of the patterns, and a drawing that two patterns
        // match appears twice.
        RenderAhead(found, cache);
        for (const Drawing* drawing : found) drawings.push_back(*drawing);
    }
    WriteFile(options.preview, (options.stack ? Stack : ContactSheet)(drawings, cache).Png());
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    assets::Options options;
    CLI::App app("Builds the game's pictures, fonts, sounds and archives from their sources.");
    // Options take over these defaults when they are added, so this has to come before the first
    // add_option.
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", options.sources, "The folder of sources");
    app.add_option("--output", options.output, "The folder to fill");
    auto* names = app.add_option("names", options.patterns, "What to preview; * and ? match");
    auto* preview =
        app.add_option("--preview", options.preview, "Only draw the names into this PNG");
    app.add_option("--machine", options.machine, "Preview from this machine")->needs(preview);
    app.add_flag("--stack", options.stack, "Preview one over the other")->needs(preview);
    // Together with the next line this ties names and --preview to each other: either one without
    // the other is refused.
    names->needs(preview);
    preview->needs(names);
    CLI11_PARSE(app, argc, argv);

    try {
        if (!std::filesystem::is_directory(options.sources)) {
            throw std::runtime_error("there is no folder " + options.sources);
        }
        const assets::Cache cache(assets::Cache::DefaultFolder());
        (options.preview.empty() ? assets::Build : assets::Preview)(options, cache);
    } catch (const std::exception& error) {
        std::cerr << "virod-assets: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
