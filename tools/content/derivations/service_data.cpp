/*
 * The two ends of the build: the first stage loads title data and tables from content/service, and
 * the last writes the finished game data as JSON.
 */
#include "derivation.h"

namespace nd::content {

namespace {

void ReadSources(Workshop& workshop) {
    workshop.data.titleData = workshop.ReadFolder("service/title_data");
    workshop.data.tables = workshop.ReadFolder("service");
}

void WriteGameData(Workshop& workshop) {
    workshop.Write(service::GameDataFile::PackagePath, ToJson(workshop.data).Dump());
}

const Derivation sources{"service sources", Stage::Sources, ReadSources};
const Derivation gameData{"game data", Stage::Files, WriteGameData};

} // namespace
} // namespace nd::content
