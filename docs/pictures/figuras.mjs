// Makes the README's pictures from real traces: a screenshot of the sorttrace page in the middle
// of a quicksortParcial run, and an animated GIF of insercaoParcial's view, one frame a step.
//
//   node docs/pictures/figuras.mjs [path/to/sorttrace [folder]]
//
// Needs the browser tests' packages (npm ci in tests/browser), Debian's chromium (or CHROMIUM) and
// ImageMagick's convert. Writes quicksortParcial.png and insercaoParcial.gif into the folder,
// docs/pictures by default.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { abreChromium } from '../../tests/browser/navegador.mjs';

const aqui = dirname(fileURLToPath(import.meta.url));
const raiz = join(aqui, '..', '..');
const programa = process.argv[2] || join(raiz, 'build', 'default', 'bin', 'sorttrace');
const destino = process.argv[3] || aqui;
const pasta = mkdtempSync(join(tmpdir(), 'figuras-'));

function gera(nome, args) {
  const arquivo = join(pasta, nome + '.html');
  execFileSync(programa, ['--html', '-o', arquivo, ...args]);
  return pathToFileURL(arquivo).href;
}

const navegador = await abreChromium();
try {
  const pagina = await navegador.newPage({ viewport: { width: 1280, height: 1000 } });
  const abre = async (url) => {
    await pagina.goto('about:blank');
    await pagina.goto(url);
    await pagina.waitForSelector('html[data-pronto="true"]');
  };
  const passos = () => pagina.evaluate(() => Number(document.documentElement.dataset.passos));

  // The page in the middle of a quicksortParcial run on sorttrial's shuffle of seed 7, at a step
  // inside a partition: its range, pivot and scans, the calls, the code that runs.
  const quick = gera('quick', ['quicksortParcial', '5', '--semente', '7', '20']);
  await abre(quick);
  const meio = Math.floor((await passos()) / 2);
  await abre(quick + '#passo=' + meio);
  await pagina.evaluate(() => { document.getElementById('caixa-formulario').open = false; });
  await pagina.screenshot({ path: join(destino, 'quicksortParcial.png') });

  // insercaoParcial, every step (one event each), the view only: the item in hand, the sentinel,
  // the items it loses.
  const insercao = gera('insercao', ['insercaoParcial', '4', '6', '11', '3', '9', '1', '8', '12', '2', '7', '5']);
  await pagina.setViewportSize({ width: 760, height: 700 });
  await abre(insercao);
  const vista = await pagina.$('section.vista');
  const total = await passos();
  const quadros = [];
  for (let s = 0; s <= total; s++) {
    const quadro = join(pasta, `quadro${String(s).padStart(4, '0')}.png`);
    await vista.screenshot({ path: quadro });
    quadros.push(quadro);
    await pagina.keyboard.press('ArrowRight');
  }
  // Each step shows for 0.45 s, the last for 3 s, then it starts over.
  execFileSync('convert', ['-delay', '45', ...quadros.slice(0, -1), '-delay', '300', quadros.at(-1),
    '-loop', '0', '+dither', '-layers', 'Optimize', join(destino, 'insercaoParcial.gif')]);
} finally {
  await navegador.close();
  rmSync(pasta, { recursive: true, force: true });
}
