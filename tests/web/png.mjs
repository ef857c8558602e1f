// Reads the 8-bit PNG pictures that the browser and the desktop driver save, and measures how far two differ.
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";

const channelsOf = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(left, up, corner) {
  const guess = left + up - corner;
  const [a, b, c] = [Math.abs(guess - left), Math.abs(guess - up), Math.abs(guess - corner)];
  return a <= b && a <= c ? left : b <= c ? up : corner;
}

/** { width, height, rgba } of a file, which must be 8-bit, not interlaced and without a palette. */
export function readPng(file) {
  const bytes = readFileSync(file);
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = channelsOf[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error(`${file}: not a plain 8-bit PNG`);
    } else if (kind === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const packed = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = packed[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const raw = packed[y * (stride + 1) + 1 + x];
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      const guess = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      rows[y * stride + x] = (raw + guess) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const pixel = rows.subarray(i * channels, (i + 1) * channels);
    const grey = channels < 3;
    rgba[i * 4] = pixel[0];
    rgba[i * 4 + 1] = grey ? pixel[0] : pixel[1];
    rgba[i * 4 + 2] = grey ? pixel[0] : pixel[2];
    rgba[i * 4 + 3] = channels === 4 ? pixel[3] : channels === 2 ? pixel[1] : 255;
  }
  return { width, height, rgba };
}

/**
 * The share of pixels, 0 to 1, whose colour differs by more than `tolerance` in some channel, the larger picture
 * sampled at the smaller one's pixels.
 */
export function differingShare(first, second, tolerance = 48) {
  const [small, large] = first.width <= second.width ? [first, second] : [second, first];
  let differing = 0;
  for (let y = 0; y < small.height; ++y) {
    for (let x = 0; x < small.width; ++x) {
      const lx = Math.min(large.width - 1, Math.floor(((x + 0.5) * large.width) / small.width));
      const ly = Math.min(large.height - 1, Math.floor(((y + 0.5) * large.height) / small.height));
      const s = (y * small.width + x) * 4, l = (ly * large.width + lx) * 4;
      for (let c = 0; c < 3; ++c) {
        if (Math.abs(small.rgba[s + c] - large.rgba[l + c]) > tolerance) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing / (small.width * small.height);
}
