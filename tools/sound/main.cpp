// Renders a file of scores to one Ogg Vorbis file each.
#include "base/files.h"
#include "mastering.h"
#include "vorbis_encoding.h"

#include <cstdio>
#include <fstream>

namespace {

using namespace nd;

void Write(const Files::Path& file, const std::string& bytes) {
    // An id may hold folders of its own: "ui/tap" needs the folder ui before the stream can open.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush belongs to the test, so that bytes which fail to reach the disk are noticed here;
    // the stream's destructor would close without a word.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Usage: neverdrop-sound SOUND_FONT SCORES.json OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    // Stays empty until the first score is reached, so a sound font that fails to load is reported
    // without an id.
    std::string current;
    try {
        const Json scores = Json::Parse(Files::Read(argv[2]).value_or(""));
        sound::Performance performance(argv[1]);
        for (const auto& [id, score] : scores.Members()) {
            current = id;
            Write(Files::Path(argv[3]) / (id + ".ogg"),
                  sound::EncodeVorbis(Master(FromJson<sound::Score>(score), performance)));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: error: %s %s\n", argv[2], current.c_str(), error.what());
        return 1;
    }
}
