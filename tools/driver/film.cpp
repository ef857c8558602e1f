/*
 * The `film` command stores an interval and a file prefix, from which `FilmFrame` runs numbered
 * `shot` commands as they fall due.
 */
#include "driver/film.h"

#include "driver/command.h"

namespace QovGameLogic::driving {
namespace {

struct Film {
    float interval = 1;
    std::string prefix;
    double due = 0;
    /// Four digits throughout, so that the files sort in order.
    int number = 1000;
};

std::optional<Film> film;
const StartState filmAtStart{[] { film.reset(); }, [] { return !film; }};

void StartFilm(Driver&, Words& words) {
    // A new film numbers from 1000 again, so a reused prefix repeats file names.
    film.reset();
    if (!words.Take("off")) film = Film{.interval = words.Number(), .prefix = words.Rest()};
}

const CommandRegistration command{"film", StartFilm};

} // namespace

void FilmFrame(Driver& driver) {
    if (!film || Time::RealNow() < film->due) return;
    // Counted from now, so a late frame delays later shots rather than bunching them.
    film->due = Time::RealNow() + film->interval;
    driver.Run(Format("shot {0}{1}.png", film->prefix, film->number++));
}

} // namespace QovGameLogic::driving
