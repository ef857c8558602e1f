/*
 * Runs every derivation over a content folder to fill a package folder, then removes what an
 * earlier run wrote and this one did not. The cleanup comes last because it needs the full set of
 * written paths; a derivation that throws skips it, so the old manifest stays.
 */
#include <cstdio>

#include "base/files.h"
#include "base/text.h"
#include "derivation.h"

namespace {

using namespace nd;

/// The manifest lists what the last run wrote, so that a file which is no longer derived leaves the package.
void UpdateManifest(const Files::Path& manifest, const Files::Path& output, const std::set<std::string>& written) {
    for (const std::string& path : Split(Files::Read(manifest).value_or(""), '\n')) {
        // A missing manifest reads as an empty text, so a first run removes nothing.
        if (!path.empty() && !written.contains(path)) Files::Remove(output / path);
    }
    if (!Files::Replace(manifest, Join({written.begin(), written.end()}, "\n"))) {
        throw std::runtime_error("Cannot write " + manifest.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Usage: neverdrop-content CONTENT_FOLDER PACKAGE_FOLDER MANIFEST_FILE\n", stderr);
        return 2;
    }
    try {
        content::Workshop workshop{argv[1], argv[2]};
        content::Derivation::RunAll(workshop);
        UpdateManifest(argv[3], argv[2], workshop.Written());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
    return 0;
}
