// A finger on the page: taps and swipes sent as the browser's own touch input, at places given as shares of the page
// from its top left, as the game's probe gives them.

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
/** Moves sent along each stroke of a swipe, so that the game sees the finger pass between the points. */
const MovesPerStroke = 4;
/** Moves sent along a drag, about one a frame, where the page takes them at once. */
const MovesPerSlide = 20;
/** How long a dragging finger rests before it lifts. */
const RestMs = 300;
/**
 * How long a swiping finger rests on each point: the game looks for the point under the finger once a frame, and a
 * finger that only passes over it between two frames of a slow machine is not seen there.
 */
const DwellMs = 100;

export class Fingers {
  constructor(session, size) {
    this.session = session;
    this.size = size;
  }

  static async on(page, size) {
    return new Fingers(await page.context().newCDPSession(page), size);
  }

  point(place) {
    return { x: place.x * this.size.width, y: place.y * this.size.height };
  }

  send(type, place) {
    return this.sendAll(type, [place]);
  }

  /** Each finger keeps its place in the list, and so its identity, from one event to the next. */
  sendAll(type, places) {
    return this.session.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : places.map((place, id) => ({ ...this.point(place), id })),
    });
  }

  /**
   * The fingers go down on their first places, move in steps to their last ones over ms, and lift there, once rested
   * for restMs and once atRest, if given, has looked at the page. Each move goes where the fingers are by then: a busy
   * page takes each event late, and a finger that kept to the steps would creep, and stay for frames within the few
   * points that make a press on a card a hold that lifts it.
   */
  async slide(paths, ms, restMs = 0, atRest = async () => {}) {
    const down = Date.now();
    await this.sendAll("touchStart", paths.map(([from]) => from));
    for (let share = 0; share < 1; ) {
      await sleep(ms / MovesPerSlide);
      share = Math.min(1, (Date.now() - down) / ms);
      await this.sendAll("touchMove", paths.map(([from, to]) => ({ x: from.x + (to.x - from.x) * share,
        y: from.y + (to.y - from.y) * share })));
    }
    await sleep(restMs);
    await atRest();
    await this.sendAll("touchEnd", []);
  }

  /** One finger from one place to another, resting there before it lifts, so that nothing coasts on. */
  drag(from, to, ms, atRest) {
    return this.slide([[from, to]], ms, RestMs, atRest);
  }

  /** Two fingers spreading apart from a place, up and down, each by that share of the page's height. */
  spread(centre, share, ms) {
    const at = (offset) => ({ x: centre.x, y: centre.y + offset });
    return this.slide([[at(-0.01), at(-share)], [at(0.01), at(share)]], ms);
  }

  /** A finger goes down and stays there. */
  press(place) {
    return this.send("touchStart", place);
  }

  lift(place) {
    return this.send("touchEnd", place);
  }

  async tap(place) {
    await this.send("touchStart", place);
    await this.send("touchEnd", place);
  }

  /**
   * Down on the first point, through the others, taking strokeMs from each to the next and resting on each, and up on
   * the last.
   */
  async swipe(path, strokeMs) {
    await this.send("touchStart", path[0]);
    await sleep(DwellMs);
    for (let point = 1; point < path.length; ++point) {
      const [from, to] = [path[point - 1], path[point]];
      for (let move = 1; move <= MovesPerStroke; ++move) {
        await sleep(strokeMs / MovesPerStroke);
        const share = move / MovesPerStroke;
        await this.send("touchMove", { x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });
      }
      await sleep(DwellMs);
    }
    await this.send("touchEnd", path.at(-1));
  }
}
