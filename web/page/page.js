// Loads the game with a progress bar, keeps the player's data in the browser's storage, wakes the sound on the first
// touch, and offers full screen. "?edition=offline" plays with the built-in service; otherwise the game plays on
// the service that served this page.
"use strict";

(() => {
  const bar = document.getElementById("progress");
  const status = document.getElementById("status");
  const loading = document.getElementById("loading");
  const canvas = document.getElementById("canvas");
  const fullscreen = document.getElementById("fullscreen");

  // What the browser journey reads: the moments of loading, in milliseconds from the start of the page.
  const timings = (window.neverdropTimings = {});
  const mark = (name) => (timings[name] = Math.round(performance.now()));

  const fail = (message) => {
    status.textContent = "Never Drop cannot start: " + message;
    loading.hidden = false;
    loading.classList.add("failed");
  };

  // Downloads a file, counting its bytes as they come; the browser has already undone the compression.
  async function download(name, onBytes) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: HTTP status ${response.status}`);
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      size += value.length;
      onBytes(value.length);
    }
    const whole = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole.buffer;
  }

  function addScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${name} did not load`));
      document.body.appendChild(script);
    });
  }

  // Browsers start sound only after a touch or a key. Every context that the game opens is woken by the first one,
  // and sleeps while the page is hidden.
  const audioContexts = [];
  const BrowserAudioContext = window.AudioContext || window.webkitAudioContext;
  if (BrowserAudioContext) {
    window.AudioContext = class extends BrowserAudioContext {
      constructor(...settings) {
        super(...settings);
        audioContexts.push(this);
      }
    };
  }
  const wakeSound = () => {
    if (document.hidden) return;
    for (const context of audioContexts) if (context.state === "suspended") context.resume();
  };
  for (const event of ["touchend", "pointerup", "keydown"]) document.addEventListener(event, wakeSound, true);
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) {
      for (const context of audioContexts) if (context.state === "running") context.suspend();
      keepData();
    } else {
      wakeSound();
    }
  });

  // A page must not scroll, zoom or open a menu under a swipe.
  for (const event of ["touchmove", "gesturestart", "contextmenu"]) {
    document.addEventListener(event, (e) => e.preventDefault(), { passive: false });
  }

  // The game's data folder lives in memory; this copies it to IndexedDB, one copy at a time.
  let keeping = false;
  let keepAgain = false;
  function keepData() {
    if (!window.FS) return;
    if (keeping) {
      keepAgain = true;
      return;
    }
    keeping = true;
    FS.syncfs(false, (error) => {
      keeping = false;
      if (error) console.warn("The game's data could not be stored", error);
      if (keepAgain) {
        keepAgain = false;
        keepData();
      }
    });
  }
  setInterval(keepData, 5000);
  window.addEventListener("pagehide", keepData);

  // The button for full screen shows until the game is touched, and again when the page leaves full screen: any
  // place over the game would take touches from a match.
  const fullscreenPossible = document.fullscreenEnabled && document.documentElement.requestFullscreen;
  let gameTouched = false;
  const showFullscreenButton = () =>
    (fullscreen.hidden = !fullscreenPossible || !!document.fullscreenElement || gameTouched || !timings.firstFrame);
  fullscreen.addEventListener("click", () => document.documentElement.requestFullscreen({ navigationUI: "hide" }));
  document.addEventListener("fullscreenchange", () => {
    gameTouched = false;
    showFullscreenButton();
  });
  for (const event of ["touchstart", "mousedown"]) {
    canvas.addEventListener(event, () => {
      gameTouched = true;
      showFullscreenButton();
    });
  }

  function gameArguments() {
    const query = new URLSearchParams(location.search);
    const edition = query.get("edition") || "online";
    const flags = ["--edition", edition];
    if (!edition.startsWith("offline")) flags.push("--server", location.origin);
    // A test repeats a run with the development program; the release program draws its own seed.
    if (program === "neverdrop-dev" && /^[0-9]+$/.test(query.get("seed") ?? "")) flags.push("--seed", query.get("seed"));
    // A test on a software GL keeps the development program to a quality that it draws at speed.
    if (program === "neverdrop-dev" && /^[0-5]$/.test(query.get("quality") ?? "")) {
      flags.push("--quality", query.get("quality"));
    }
    // And it makes the mini-game that a full combo bar earns the one that the test plays.
    if (program === "neverdrop-dev" && ["speed", "skill", "technique"].includes(query.get("minigame"))) {
      flags.push("--minigame", query.get("minigame"));
    }
    return flags;
  }

  // The first frame has been drawn once the game's loop has run twice.
  function whenDrawn() {
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        mark("firstFrame");
        loading.hidden = true;
        showFullscreenButton();
      })
    );
  }

  // The development program, which the browser journey reads, is asked for by name; no other name is taken.
  const program = new URLSearchParams(location.search).get("program") === "neverdrop-dev" ? "neverdrop-dev" : "neverdrop";

  async function start() {
    mark("start");
    const listing = await (await fetch("files.json", { cache: "no-cache" })).json();
    const total = listing[`${program}.wasm`].size + listing["content.data"].size;
    let received = 0;
    const count = (bytes) => {
      received += bytes;
      bar.style.width = `${Math.min(100, (100 * received) / total).toFixed(1)}%`;
      status.textContent = `Loading… ${Math.round(received / 1048576)} of ${Math.round(total / 1048576)} MB`;
    };
    const [binary, content] = await Promise.all([download(`${program}.wasm`, count), download("content.data", count)]);
    mark("downloaded");
    status.textContent = "Starting…";

    window.Module = {
      canvas,
      arguments: gameArguments(),
      wasmBinary: binary,
      getPreloadedPackage: (name) => (name.endsWith("content.data") ? content : null),
      preRun: [
        () => {
          // The saves are read back before the game starts.
          FS.mkdir("/data");
          FS.mount(IDBFS, {}, "/data");
          Module.addRunDependency("stored data");
          FS.syncfs(true, (error) => {
            if (error) console.warn("The game's stored data could not be read", error);
            Module.removeRunDependency("stored data");
          });
        },
      ],
      postRun: [() => (mark("started"), whenDrawn())],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      keepData,
      showFailure: fail,
      onAbort: (what) => fail(String(what)),
    };
    await addScript("content.js");
    await addScript(`${program}.js`);
  }

  start().catch((error) => fail(error.message));
})();
