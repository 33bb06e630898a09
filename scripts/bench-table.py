"""Prints the table of ./measure from the figures that its runs left in a folder, and fails when one is past its limit.

With --frames-to-the-map it prints only how many frames the start-up benchmark needed to reach a map that takes
touches.
"""

import json
import statistics
import sys
from pathlib import Path

FRAME_SECONDS = 1.0 / 60.0
KILOBYTES_PER_MEGABYTE = 1024.0
MILLISECONDS_PER_SECOND = 1000.0

# Limits of the game's own part of a frame, and of a whole frame.
GAME_FRAME_MEDIAN_MS = 1.0
GAME_FRAME_P99_MS = 4.0
WHOLE_FRAME_P99_MS = 16.7
MAP_MEDIAN_RATIO = 1.15
RESTING_DRAW_CALLS = 60
LEVEL_BATCH_DRAW_CALLS = 1
MAP_BUILD_MS = 150.0
SPRITE_RATIO = 1.25
LOADING_MS = 100.0
START_UP_SECONDS = 0.5
GAME_START_UP_SECONDS = 0.25
PEAK_MEGABYTES = 250.0
# Two frames at the game's pace; a longest frame must stay below it.
LONGEST_FRAME_MS = 33.0
# The maps that the map's rows compare, as the rows name them.
MAIN_MAP_LEVELS = 280
PARALLEL_MAP_LEVELS = 40


class Figures:
    """The benchmarks of one run's JSON file, by name."""

    def __init__(self, folder, name):
        path = folder / f"{name}.json"
        self.benchmarks = {}
        for benchmark in json.loads(path.read_text())["benchmarks"]:
            if benchmark.get("error_occurred"):
                sys.exit(f"{benchmark['name']}: {benchmark.get('error_message', 'failed')}")
            self.benchmarks[benchmark["name"].split("/")[0] + self._argument(benchmark["name"])] = benchmark

    @staticmethod
    def _argument(name):
        parts = [part for part in name.split("/")[1:] if part.startswith("pixels:")]
        return "/" + parts[0] if parts else ""

    def __call__(self, benchmark, counter):
        return float(self.benchmarks[benchmark][counter])


def host_run(folder, name):
    """The wall time in seconds and the peak memory in megabytes of a run of the host."""
    seconds, kilobytes = (folder / f"{name}.time").read_text().split()[-2:]
    return float(seconds), float(kilobytes) / KILOBYTES_PER_MEGABYTE


def starts(folder, name, suffix):
    """The runs of one start-up measure, NAME-1 to NAME-n, by their files of SUFFIX; there must be at least one."""
    runs = sorted(folder.glob(f"{name}-[0-9]*{suffix}"), key=lambda path: int(path.stem.rsplit("-", 1)[1]))
    if not runs:
        sys.exit(f"no run of {name} in {folder}")
    return [path.stem for path in runs]


def started_frames(folder):
    """The most frames that a start of the benchmark needed to reach the map."""
    return max(Figures(folder, run)("startingOnTheMap", "frames to the map") for run in starts(folder, "startup", ".json"))


def rows(folder):
    """Each measure: its name, median, 99th percentile (None where it has one figure), limit text and verdict."""
    level = Figures(folder, "level")
    game_map = Figures(folder, "map")
    sprites = Figures(folder, "sprites")
    loading = Figures(folder, "loading")
    hitches = Figures(folder, "hitches")

    def frame_row(name, median, p99):
        verdict = median <= GAME_FRAME_MEDIAN_MS and p99 <= GAME_FRAME_P99_MS
        return name, median, p99, f"{GAME_FRAME_MEDIAN_MS:g} / {GAME_FRAME_P99_MS:g}", verdict

    def whole_row(name, median, p99):
        return name, median, p99, f"p99 {WHOLE_FRAME_P99_MS:g}", p99 <= WHOLE_FRAME_P99_MS

    def most(name, value, limit):
        return name, value, None, f"{limit:g}", value <= limit

    def ratio_row(name, measured, yardstick, limit, compares=True):
        """A ratio fails when either side measured nothing or the sides are not those that the row names."""
        if measured <= 0 or yardstick <= 0:
            return name, None, None, f"{limit:g}", False
        ratio = measured / yardstick
        return name, ratio, None, f"{limit:g}", compares and ratio <= limit

    yield frame_row("game's frame, cascades on a 9 x 9 board (ms)",
                    level("levelFrames", "median ms"), level("levelFrames", "p99 ms"))
    yield frame_row("game's frame, scrolling the 280-level map (ms)",
                    game_map("scrollingFrames", "main median ms"), game_map("scrollingFrames", "main p99 ms"))
    maps_as_named = (game_map("scrollingFrames", "main levels") == MAIN_MAP_LEVELS and
                     game_map("scrollingFrames", "parallel levels") == PARALLEL_MAP_LEVELS)
    yield ratio_row(f"{MAIN_MAP_LEVELS}-level map against a {PARALLEL_MAP_LEVELS}-level one (median ratio)",
                    game_map("scrollingFrames", "main median ms"), game_map("scrollingFrames", "parallel median ms"),
                    MAP_MEDIAN_RATIO, maps_as_named)
    resting = level("levelFrames", "allocations at rest median")
    yield ("allocations in a frame, board at rest", resting, level("levelFrames", "allocations at rest p99"),
           "0 at median", resting == 0)
    yield whole_row("whole frame, 537 x 716, software renderer, cascades (ms)",
                    level("levelFrames", "whole median ms"), level("levelFrames", "whole p99 ms"))
    yield whole_row("whole frame, 537 x 716, software renderer, map (ms)",
                    game_map("scrollingFrames", "main whole median ms"),
                    game_map("scrollingFrames", "main whole p99 ms"))
    resting_calls = level("levelFrames", "draw calls at rest")
    yield ("draw calls, board at rest", resting_calls, None, f"{RESTING_DRAW_CALLS:g}",
           1 <= resting_calls <= RESTING_DRAW_CALLS)
    # Buttons outside the batch would be drawn by calls of their own, which the batch's count does not show.
    batch_calls = game_map("levelButtonBatch", "level batch draw calls")
    yield ("draw calls of the map's level buttons", batch_calls, None, f"{LEVEL_BATCH_DRAW_CALLS:g}",
           1 <= batch_calls <= LEVEL_BATCH_DRAW_CALLS and
           game_map("levelButtonBatch", "buttons outside the batch") == 0)
    yield most("building the map on a return, slowest of 10 (ms)",
               game_map("buildingTheMapOnAReturn", "build max ms"), MAP_BUILD_MS)
    for pixels in (4, 40):
        benchmark = f"spritesAgainstPlainOpenGl/pixels:{pixels}"
        yield ratio_row(f"{pixels}-pixel sprites against plain OpenGL (time ratio)",
                        sprites(benchmark, "sprites lower quartile us"), sprites(benchmark, "plain lower quartile us"),
                        SPRITE_RATIO)
    yield most("reading the 8 maps and 560 level files (ms)",
               loading("loadingMapsAndLevels", "real_time"), LOADING_MS)

    frames = started_frames(folder)
    seconds = statistics.median(host_run(folder, run)[0] for run in starts(folder, "host", ".time"))
    # The host runs its frames unpaced; at the game's pace each would last at least a sixtieth of a second.
    yield most("start-up to a map taking touches, second run (s)", seconds + frames * FRAME_SECONDS,
               START_UP_SECONDS)
    game_milliseconds = statistics.median(Figures(folder, run)("startingOnTheMap", "to the map ms")
                                          for run in starts(folder, "startup", ".json"))
    yield most("  of which the game, from its launch (s)", game_milliseconds / MILLISECONDS_PER_SECOND,
               GAME_START_UP_SECONDS)
    _, megabytes = host_run(folder, "host-on-the-map")
    yield most("peak memory, started on the map (MB)", megabytes, PEAK_MEGABYTES)
    on_the_map = hitches("framesOnTheMapAndTrips", "on the map longest ms")
    yield ("longest whole frame, first 10 s on the map (ms)", on_the_map, None, f"< {LONGEST_FRAME_MS:g}",
           on_the_map < LONGEST_FRAME_MS)
    yield ("longest whole frame of a trip into a level and back (ms)",
           hitches("framesOnTheMapAndTrips", "trip longest median ms"),
           hitches("framesOnTheMapAndTrips", "trip longest p99 ms"), f"p99 < {LONGEST_FRAME_MS:g}",
           hitches("framesOnTheMapAndTrips", "trip longest p99 ms") < LONGEST_FRAME_MS)


def number(value):
    if value is None:
        return "-"
    return f"{value:.0f}" if value == int(value) else f"{value:.3g}"


def print_table(folder):
    table = list(rows(folder))
    width = max(len(row[0]) for row in table)
    print(f"{'measure':<{width}}  {'median':>8}  {'p99':>8}  {'limit':>11}  result")
    for name, median, p99, limit, verdict in table:
        result = "" if verdict is None else "pass" if verdict else "FAIL"
        print(f"{name:<{width}}  {number(median):>8}  {number(p99):>8}  {limit:>11}  {result}")
    return all(row[4] is not False for row in table)


def main(arguments):
    if arguments[0] == "--frames-to-the-map":
        print(int(started_frames(Path(arguments[1]))))
        return 0
    return 0 if print_table(Path(arguments[0])) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
