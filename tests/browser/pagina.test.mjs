// The sorttrace page in a real browser: pages written by the program are opened from disk, stepped
// with the buttons, the keys and the address, and their bars and tree compared with a replay of
// the trace made here, independently of the page's own code.
//
// SORTTRACE names the program; CHROMIUM the browser (else `chromium` on PATH).
import { test, before, after, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const programa = process.env.SORTTRACE;
assert.ok(programa, 'SORTTRACE must name the sorttrace program');
const pasta = mkdtempSync(join(tmpdir(), 'sorttrace-pagina-'));
let navegador;
let pagina;
let falhas = [];

function chromiumNoPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

before(async () => {
  navegador = await chromium.launch({
    executablePath: chromiumNoPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const contexto = await navegador.newContext({ viewport: { width: 1300, height: 900 } });
  // The page needs no network: any request for something not on disk is a fault.
  await contexto.route('**/*', (rota) => {
    const url = rota.request().url();
    if (url.startsWith('file:')) return rota.continue();
    falhas.push('request ' + url);
    return rota.abort();
  });
  pagina = await contexto.newPage();
  pagina.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') falhas.push(m.text()); });
  pagina.on('pageerror', (e) => falhas.push(e.message));
});

after(async () => {
  await navegador?.close();
  rmSync(pasta, { recursive: true, force: true });
});

afterEach(() => {
  const vistas = falhas;
  falhas = [];
  assert.deepEqual(vistas, [], 'console errors or requests');
});

// Writes the page for `args` and returns its address with the trace it holds.
function gera(nome, args) {
  const arquivo = join(pasta, nome + '.html');
  execFileSync(programa, ['--html', '-o', arquivo, ...args]);
  const documento = JSON.parse(execFileSync(programa, args, { encoding: 'utf8' }));
  return { url: pathToFileURL(arquivo).href, traces: documento.traces };
}

// The steps of a trace: each ends after a comparison or a key change; a mark starts a new one.
function passosDe(t) {
  const passos = [];
  let atual = [];
  for (const e of t.events) {
    if (e.type === 'op' && atual.length) { passos.push(atual); atual = []; }
    atual.push(e);
    if (e.type === 'cmp' || e.type === 'key') { passos.push(atual); atual = []; }
  }
  if (atual.length) passos.push(atual);
  return passos;
}

// Slots and keys after the first s steps, as [{slot, item, key}].
function replay(t, s) {
  const slots = t.initial.slice();
  const chaves = {};
  for (const i of t.items) chaves[i.id] = i.key;
  for (const passo of passosDe(t).slice(0, s)) {
    for (const e of passo) {
      if (e.type === 'set') slots[e.slot] = e.id;
      if (e.type === 'key') chaves[e.id] = e.key;
    }
  }
  return slots.map((item, slot) => ({ slot, item, key: item === 0 ? '' : String(chaves[item]) }));
}

async function barras(secao = 'section.vista') {
  return pagina.$$eval(secao + ' g.slot', (gs) => gs.map((g) => ({
    slot: Number(g.dataset.slot), item: Number(g.dataset.item), key: g.dataset.key })));
}

const passoMostrado = () => pagina.$eval('#passo', (el) => el.textContent);

test('single method: the buttons, the keys and the address step through the trace', async () => {
  const { url, traces } = gera('quick', ['quicksortParcial', '5', '--semente', '7', '20']);
  const t = traces[0];
  const total = passosDe(t).length;
  assert.ok(total > 20);
  await pagina.goto(url);
  assert.deepEqual(await barras(), replay(t, 0));
  assert.deepEqual((await barras()).map((b) => b.item), t.initial);

  await pagina.click('#ultimo');
  assert.equal(await passoMostrado(), `Passo ${total} de ${total}`);
  assert.deepEqual((await barras()).map((b) => b.item), t.final);
  assert.match(await pagina.$eval('section.vista', (s) => s.textContent), /terminou em \d+ comparacoes/);
  await pagina.keyboard.press('Home');
  assert.deepEqual(await barras(), replay(t, 0));

  for (let i = 0; i < 3; i++) await pagina.click('#avancar');
  assert.deepEqual(await barras(), replay(t, 3));
  await pagina.keyboard.press('ArrowRight');
  await pagina.keyboard.press('ArrowRight');
  await pagina.keyboard.press('ArrowLeft');
  assert.deepEqual(await barras(), replay(t, 4));
  await pagina.click('#voltar');
  assert.deepEqual(await barras(), replay(t, 3));
  assert.match(pagina.url(), /#passo=3$/);

  // Every step from the end back to the start, through the key.
  await pagina.keyboard.press('End');
  for (let s = total - 1; s >= 0; s--) {
    await pagina.keyboard.press('ArrowLeft');
    if (s % 7 === 0) assert.deepEqual(await barras(), replay(t, s), 'step ' + s);
  }
  await pagina.keyboard.press('ArrowLeft');
  assert.equal(await passoMostrado(), `Passo 0 de ${total}`);

  // A shared address opens at its step.
  const meio = Math.floor(total / 2);
  await pagina.goto(url + '#passo=' + meio);
  await pagina.reload();
  assert.deepEqual(await barras(), replay(t, meio));
  assert.equal(await passoMostrado(), `Passo ${meio} de ${total}`);
});

test('the compared pair, the item in hand, the result region and the status line', async () => {
  const { url, traces } = gera('insercao', ['insercaoParcial', '3', '4', '9', '2', '7', '1', '5']);
  const t = traces[0];
  const passos = passosDe(t);
  await pagina.goto(url);
  const regiao = await pagina.$eval('rect.regiao', (r) => [Number(r.getAttribute('x')), Number(r.getAttribute('width'))]);
  const largura = await pagina.$eval('g.slot[data-slot="1"] rect.barra', (r) => Number(r.getAttribute('width')) + 2);
  assert.deepEqual(regiao, [largura * 1, largura * 3], 'slots 1..k marked');
  let vistosEmMaos = 0;
  for (let s = 1; s <= passos.length; s++) {
    await pagina.click('#avancar');
    const cmp = passos[s - 1].find((e) => e.type === 'cmp');
    if (!cmp) continue;
    const comparados = await pagina.$$eval('g.slot.comparado', (gs) => gs.map((g) => Number(g.dataset.slot)).sort((a, b) => a - b));
    assert.deepEqual(comparados, [...new Set([cmp.a, cmp.b].filter((x) => x >= 0))].sort((a, b) => a - b), 'step ' + s);
    const emMaos = await pagina.$eval('.aparte', (el) => Number(el.dataset.item));
    assert.equal(emMaos, cmp.hand === 0 ? 0 : cmp.hand === 1 ? cmp.x : cmp.y, 'step ' + s);
    if (cmp.hand !== 0) vistosEmMaos++;
    const linha = await pagina.$eval('#narracao', (el) => el.textContent);
    assert.match(linha, new RegExp(`^Passo ${s} de ${passos.length}\\. .*compara `));
  }
  assert.ok(vistosEmMaos > 0, 'the insertion holds its item apart');
  assert.equal(await pagina.$eval('#narracao', (el) => el.getAttribute('role')), 'status');
});

test('heapsortParcial marks the end of the array and draws the heap as a tree', async () => {
  const { url, traces } = gera('heapsort', ['heapsortParcial', '4', '--semente', '3', '15']);
  const t = traces[0];
  await pagina.goto(url + '#passo=9');
  const largura = await pagina.$eval('g.slot[data-slot="1"] rect.barra', (r) => Number(r.getAttribute('width')) + 2);
  assert.equal(await pagina.$eval('rect.regiao', (r) => Number(r.getAttribute('x'))), largura * 12);
  const nos = await pagina.$$eval('svg.tree g.no', (gs) => gs.map((g) => ({ slot: Number(g.dataset.slot), key: g.dataset.key })));
  const esperado = replay(t, 9).filter((b) => b.slot >= 1).map(({ slot, key }) => ({ slot, key }));
  assert.deepEqual(nos, esperado);
});

test('the heap session: every operation, the parked key, slots that empty', async () => {
  const chaves = ['15', '3', '9', '12', '7', '20', '1', '18', '4', '11'];
  const { url, traces } = gera('heap', ['heap', ...chaves]);
  const t = traces[0];
  const passos = passosDe(t);
  await pagina.goto(url);
  assert.deepEqual((await barras()).map((b) => b.item), new Array(12).fill(0), 'the heap starts empty');
  const estacionado = passos.findIndex((p) => p.some((e) => e.type === 'key' && e.key === 2147483647)) + 1;
  assert.ok(estacionado > 0);
  await pagina.goto(url + '#passo=' + estacionado);
  await pagina.reload();
  assert.deepEqual(await barras(), replay(t, estacionado));
  assert.equal(await pagina.$eval('g.slot[data-slot="11"] text.chave', (el) => el.textContent), 'MAX');
  assert.match(await pagina.$eval('.contadores', (el) => el.textContent), /Operacao: insere\(6\)/);
  await pagina.keyboard.press('End');
  assert.deepEqual(await barras(), replay(t, passos.length));
  assert.equal((await barras())[11].item, 0, 'retiraMin empties the last slot');
  const nos = await pagina.$$eval('svg.tree g.no', (gs) => gs.filter((g) => g.style.display !== 'none').map((g) => g.dataset.key));
  assert.deepEqual(nos, ['3', '4', '5', '7', '6', '9', '15', '18', '12', '11']);
});

test('all six in lockstep: each at its own step, done ones marked, the first to end named', async () => {
  const { url, traces } = gera('seis', ['todos', '4', '--semente', '11', '20']);
  assert.equal(traces.length, 6);
  const totais = traces.map((t) => passosDe(t).length);
  const menor = Math.min(...totais);
  await pagina.goto(url);
  const metodos = await pagina.$$eval('section.vista', (ss) => ss.map((s) => s.dataset.method));
  assert.deepEqual(metodos, traces.map((t) => t.method));
  for (const s of [0, 1, Math.floor(menor / 2), menor, Math.max(...totais)]) {
    await pagina.goto(url + '#passo=' + s);
    await pagina.reload();
    for (let i = 0; i < 6; i++) {
      const secao = `section.vista:nth-of-type(${i + 1})`;
      assert.deepEqual(await barras(secao), replay(traces[i], s), `${traces[i].method} at ${s}`);
      const feito = await pagina.$eval(secao, (el) => [Number(el.dataset.step), el.dataset.done]);
      assert.deepEqual(feito, [Math.min(s, totais[i]), s >= totais[i] ? 'true' : 'false']);
    }
  }
  const primeiros = await pagina.$$eval('section.vista.primeiro', (ss) => ss.map((s) => s.dataset.method));
  assert.deepEqual(primeiros, traces.filter((t, i) => totais[i] === menor).map((t) => t.method));
  assert.match(await pagina.$eval('section.vista.primeiro .estado', (el) => el.textContent), /\(primeiro\)/);
});

test('play runs on by itself and pause holds the step', async () => {
  const { url } = gera('tocar', ['selecaoParcial', '10', '--semente', '5', '20']);
  await pagina.goto(url);
  await pagina.$eval('#velocidade', (el) => { el.value = '60'; el.dispatchEvent(new Event('input')); });
  await pagina.click('#tocar');
  await pagina.waitForFunction(() => /^Passo [3-9]/.test(document.getElementById('passo').textContent));
  await pagina.click('#tocar');
  const parado = await passoMostrado();
  await pagina.waitForTimeout(200);
  assert.equal(await passoMostrado(), parado);
  assert.equal(await pagina.$eval('#tocar', (el) => el.getAttribute('aria-pressed')), 'false');
});

test('keys at the ends of int: every bar drawn within the picture, keys as given', async () => {
  const chaves = ['-5', '3', '-2147483648', '2147483647', '0', '3'];
  const { url, traces } = gera('extremos', ['tevosortParcial', '2', ...chaves]);
  await pagina.goto(url);
  await pagina.keyboard.press('End');
  assert.deepEqual(await barras(), replay(traces[0], passosDe(traces[0]).length));
  const alturas = await pagina.$$eval('g.slot:not(.vazio) rect.barra', (rs) => rs.map((r) =>
    [Number(r.getAttribute('y')), Number(r.getAttribute('height'))]));
  const topo = await pagina.$eval('svg.barras', (s) => Number(s.getAttribute('height')));
  assert.equal(alturas.length, 6);
  for (const [y, h] of alturas) assert.ok(y >= 0 && h > 0 && y + h <= topo, `bar at ${y} of ${h}`);
  const rotulos = await pagina.$$eval('g.slot:not(.vazio) text.chave', (ts) => ts.map((t) => t.textContent));
  assert.deepEqual(rotulos.sort(), ['-2147483648', '-5', '0', '3', '3', 'MAX'].sort());
});
