// What the page's sound is doing, read through the browser's OpenAL (its `AL` object) and the Web Audio graph under
// it: whether the contexts run, whether anything is heard, and the shelf that muffles a source.

/**
 * Installed before the page's own scripts: it keeps every audio context that the page opens. Headless Chromium lets
 * sound start before any touch (and takes the page for one that has been touched), which a phone's browser does not:
 * here, as there, a context starts suspended and cannot resume before the first touch, key or click.
 */
export function keepAudioContexts() {
  const Original = window.AudioContext;
  const opened = (window.neverdropAudioContexts = []);
  let wasTouched = false;
  for (const event of ["touchend", "mouseup", "keydown"]) {
    document.addEventListener(event, (e) => (wasTouched ||= e.isTrusted), { capture: true });
  }
  const touched = () => wasTouched;
  window.AudioContext = class extends Original {
    constructor(...settings) {
      super(...settings);
      if (!touched()) this.suspend();
      opened.push(this);
    }

    resume() {
      return touched() ? super.resume() : Promise.resolve();
    }
  };
}

/**
 * In the page: the states of its contexts, how loud the game's mix is over a fifth of a second (RMS, 0 to 1), and how
 * much of its energy lies above 5 kHz, in decibels below the whole.
 */
export async function listen() {
  const states = window.neverdropAudioContexts.map((context) => context.state);
  const context = window.AL?.currentCtx;
  if (!context) return { states, level: 0, trebleDb: 0 };
  const analyser = context.audioCtx.createAnalyser();
  analyser.fftSize = 4096;
  analyser.smoothingTimeConstant = 0;
  context.gain.connect(analyser);
  await new Promise((resolve) => setTimeout(resolve, 200));
  const samples = new Float32Array(analyser.fftSize);
  analyser.getFloatTimeDomainData(samples);
  const spectrum = new Float32Array(analyser.frequencyBinCount);
  analyser.getFloatFrequencyData(spectrum);
  context.gain.disconnect(analyser);
  const energy = samples.reduce((sum, sample) => sum + sample * sample, 0);
  const binHz = context.audioCtx.sampleRate / analyser.fftSize;
  let whole = 0, treble = 0;
  spectrum.forEach((decibels, bin) => {
    const power = 10 ** (decibels / 10);
    whole += power;
    if (bin * binHz >= 5000) treble += power;
  });
  return { states, level: Math.sqrt(energy / samples.length), trebleDb: 10 * Math.log10(treble / whole) };
}

/** In the page: puts the game's sound mixer in that snapshot. */
export function mix(snapshot) {
  const size = Module.lengthBytesUTF8(snapshot) + 1;
  const text = Module._malloc(size);
  Module.stringToUTF8(snapshot, text, size);
  Module._nd_mix(text);
  Module._free(text);
}

/** In the page: for each source whose treble is cut, its shelf's gain in decibels at these frequencies. */
export function shelves(frequencies) {
  const context = window.AL?.currentCtx;
  if (!context) return [];
  const at = Float32Array.from(frequencies);
  const magnitude = new Float32Array(at.length), phase = new Float32Array(at.length);
  return Object.values(context.sources)
    .filter((source) => source.treble)
    .map((source) => {
      source.treble.getFrequencyResponse(at, magnitude, phase);
      return Array.from(magnitude, (gain) => 20 * Math.log10(gain));
    });
}

/**
 * What the desktop's OpenAL does to a source under a direct low-pass filter with that AL_LOWPASS_GAINHF: a high
 * shelf whose gain at its 5 kHz reference is gainHF, of slope 1. In decibels at each frequency, at the sample rate.
 */
export function desktopShelf(gainHF, frequencies, rate) {
  const w0 = (2 * Math.PI * 5000) / rate;
  const alpha = (Math.sin(w0) / 2) * Math.SQRT2;
  const g = gainHF, c = Math.cos(w0), root = 2 * Math.sqrt(g) * alpha;
  const b = [g * (g + 1 + (g - 1) * c + root), -2 * g * (g - 1 + (g + 1) * c), g * (g + 1 + (g - 1) * c - root)];
  const a = [g + 1 - (g - 1) * c + root, 2 * (g - 1 - (g + 1) * c), g + 1 - (g - 1) * c - root];
  return frequencies.map((frequency) => {
    const w = (2 * Math.PI * frequency) / rate;
    const response = (k) => {
      const [re, im] = [k[0] + k[1] * Math.cos(w) + k[2] * Math.cos(2 * w), -k[1] * Math.sin(w) - k[2] * Math.sin(2 * w)];
      return Math.hypot(re, im);
    };
    return 20 * Math.log10(response(b) / response(a));
  });
}
