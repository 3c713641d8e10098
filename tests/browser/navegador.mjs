// Debian's chromium under playwright-core (which downloads no browser), launched the one way the
// browser tests and the README's picture script both use: CHROMIUM names the browser, else
// `chromium` on PATH; no GPU, and none of the browser's own requests to the network.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function chromiumNoPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export function abreChromium() {
  return chromium.launch({
    executablePath: chromiumNoPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}
