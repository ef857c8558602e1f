// A finger on the page: taps and swipes sent as the browser's own touch input, at places given as shares of the page
// from its top left, as the game's probe gives them.

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
/** Moves sent along each stroke of a swipe, so that the game sees the finger pass between the points. */
const MovesPerStroke = 4;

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
    return this.session.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : [this.point(place)],
    });
  }

  async tap(place) {
    await this.send("touchStart", place);
    await this.send("touchEnd", place);
  }

  /** Down on the first point, through the others, taking strokeMs from each to the next, and up on the last. */
  async swipe(path, strokeMs) {
    await this.send("touchStart", path[0]);
    for (let point = 1; point < path.length; ++point) {
      const [from, to] = [path[point - 1], path[point]];
      for (let move = 1; move <= MovesPerStroke; ++move) {
        await sleep(strokeMs / MovesPerStroke);
        const share = move / MovesPerStroke;
        await this.send("touchMove", { x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });
      }
    }
    await this.send("touchEnd", path.at(-1));
  }
}
