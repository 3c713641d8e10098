// The sorttrace page in a real browser: pages written by the program are opened from disk, run on
// typed keys through the form (the library's own code, compiled to WebAssembly), stepped with the
// buttons, the keys and the address, and their bars and tree compared with a replay of the trace
// made here, independently of the page's own code; axe-core checks them at a laptop's width and
// a phone's.
//
// SORTTRACE names the program; CHROMIUM the browser (else `chromium` on PATH).
import { test, before, after, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { abreChromium } from './navegador.mjs';

const programa = process.env.SORTTRACE;
assert.ok(programa, 'SORTTRACE must name the sorttrace program');
const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const pasta = mkdtempSync(join(tmpdir(), 'sorttrace-pagina-'));
const SEIS = ['selecaoParcial', 'insercaoParcial', 'insercaoParcial2', 'heapsortParcial',
  'quicksortParcial', 'tevosortParcial'];
let navegador;
let pagina;
let falhas = [];

before(async () => {
  navegador = await abreChromium();
  const contexto = await navegador.newContext({ viewport: { width: 1280, height: 900 } });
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

afterEach(async () => {
  const vistas = falhas;
  falhas = [];
  await pagina.setViewportSize({ width: 1280, height: 900 });
  assert.deepEqual(vistas, [], 'console errors or requests');
});

const json = (args) => JSON.parse(execFileSync(programa, args, { encoding: 'utf8', maxBuffer: 1 << 28 }));

// Writes the page for `args` and returns its address with the traces it holds.
function gera(nome, args) {
  const arquivo = join(pasta, nome + '.html');
  execFileSync(programa, ['--html', '-o', arquivo, ...args]);
  return { url: pathToFileURL(arquivo).href, arquivo, traces: json(args).traces };
}

async function abre(url, largura = 1280, altura = 900) {
  await pagina.setViewportSize({ width: largura, height: altura });
  await pagina.goto('about:blank');
  await pagina.goto(url);
  await pagina.waitForSelector('html[data-pronto="true"]');
}

// The run after its first s events, replayed here from the trace alone: the item of each slot,
// the items the code holds in variables (the one taken last last), the items lost, and the keys.
function estadoDe(t, s) {
  const slots = t.initial.slice();
  const maos = [];
  const perdidos = [];
  let devolvido = 0;
  const chaves = {};
  for (const i of t.items) chaves[i.id] = i.key;
  const presentes = () => new Set([...slots, ...maos, devolvido].filter(Boolean));
  for (const e of t.events.slice(0, s)) {
    const antes = presentes();
    switch (e.type) {
      case 'swap': [slots[e.a], slots[e.b]] = [slots[e.b], slots[e.a]]; break;
      case 'take': maos.push(e.id); slots[e.slot] = 0; break;
      case 'hold': maos.push(e.id); break;
      case 'put': maos.pop(); slots[e.slot] = e.id; break;
      case 'put-copy': slots[e.slot] = e.id; break;
      case 'drop': maos.pop(); break;
      case 'move': slots[e.to] = e.id; slots[e.from] = 0; break;
      case 'copy': slots[e.to] = e.id; break;
      case 'free': slots[e.slot] = 0; break;
      case 'in': slots[e.slot] = e.id; break;
      case 'out': devolvido = maos.pop(); break;
      case 'key': chaves[e.id] = e.key; break;
      default: break;
    }
    // An item that stood somewhere and now stands in no slot and no variable is lost.
    const depois = presentes();
    for (const id of antes) if (!depois.has(id)) perdidos.push(id);
  }
  return { slots, maos, perdidos, devolvido, chaves };
}

// Slots and keys after the first s events, as [{slot, chave}] ('' for an empty slot), from the
// first slot the page draws.
function replay(t, s) {
  const { slots, chaves } = estadoDe(t, s);
  const desde = t.method === 'insercaoParcial' || t.method === 'insercaoParcial2' ? 0 : 1;
  return slots.map((item, slot) => ({ slot, chave: item === 0 ? '' : String(chaves[item]) })).slice(desde);
}

// The keys in the boxes of the variables, in order; the empty box of no variable left out.
async function maos(secao = 'section.vista') {
  return pagina.$$eval(secao + ' [data-papel="em-maos"]', (cs) => cs.map((c) => c.dataset.chave).filter((c) => c !== ''));
}

async function barras(secao = 'section.vista') {
  return pagina.$$eval(secao + ' svg.barras g.slot', (gs) => gs.map((g) => ({
    slot: Number(g.dataset.slot), chave: g.dataset.chave })));
}

// The states of each slot drawn, indexed by slot.
async function estados(secao = 'section.vista') {
  const lista = await pagina.$$eval(secao + ' svg.barras g.slot', (gs) => gs.map((g) => [Number(g.dataset.slot), g.dataset.estado.split(' ').filter(Boolean)]));
  const porSlot = [];
  for (const [slot, e] of lista) porSlot[slot] = e;
  return porSlot;
}

const passo = () => pagina.evaluate(() => Number(document.documentElement.dataset.passo));
const passos = () => pagina.evaluate(() => Number(document.documentElement.dataset.passos));
const rastroNaPagina = async () => JSON.parse(await pagina.evaluate(() => window.sorttrace.rastro()));

// The form as a learner uses it: opened when it is folded, filled, and run.
async function abreFormulario() {
  if (!(await pagina.isVisible('[name="chaves"]'))) await pagina.click('#caixa-formulario summary');
}

async function executaNoFormulario(chaves, k, metodo) {
  await abreFormulario();
  await pagina.fill('[name="chaves"]', chaves);
  await pagina.fill('[name="k"]', String(k));
  await pagina.selectOption('[name="metodo"]', metodo);
  await pagina.click('[name="executar"]');
}

test('the form runs each method on typed keys: the k smallest in order, and the very trace sorttrace writes', async () => {
  const { url } = gera('formulario', ['quicksortParcial', '2', '5', '1', '4', '2', '3']);
  await abre(url);
  const chaves = ['42', '7', '19', '3', '25', '8', '-4', '19', '0', '11'];
  const k = 4;
  const menores = chaves.map(Number).sort((a, b) => a - b).slice(0, k).map(String);
  for (const metodo of SEIS) {
    await executaNoFormulario(chaves.join(', '), k, metodo);
    const documento = await rastroNaPagina();
    assert.deepEqual(documento, json([metodo, String(k), ...chaves]), metodo + ': the page ran the library');
    assert.equal(await passos(), documento.traces[0].events.length);
    await pagina.click('[name="ultimo"]');
    const fim = [];
    for (const b of await barras()) fim[b.slot] = b.chave;
    const resultado = metodo === 'heapsortParcial' ? fim.slice(-k).reverse() : fim.slice(1, k + 1);
    assert.deepEqual(resultado, menores, metodo);
    assert.match(pagina.url(), new RegExp(`#metodo=${metodo}&k=${k}&chaves=${chaves.join(',')}&passo=\\d+$`));
  }
  await executaNoFormulario(chaves.join(' '), k, 'todos');
  assert.deepEqual(await rastroNaPagina(), json(['todos', String(k), ...chaves]));
  assert.deepEqual(await pagina.$$eval('section.vista', (ss) => ss.map((s) => s.dataset.method)), SEIS);

  // The random keys are the library's shuffle of 1..n, run in the page too.
  await abreFormulario();
  await pagina.fill('[name="n"]', '12');
  await pagina.fill('[name="semente"]', '3');
  await pagina.click('[name="sortear"]');
  const sorteadas = (await pagina.inputValue('[name="chaves"]')).split(' ');
  assert.deepEqual(sorteadas.map(Number).sort((a, b) => a - b), Array.from({ length: 12 }, (_, i) => i + 1));
  await executaNoFormulario(sorteadas.join(' '), 3, 'tevosortParcial');
  assert.deepEqual(await rastroNaPagina(), json(['tevosortParcial', '3', ...sorteadas]));
});

test('bad input gets its message beside the field, and the run on show stays', async () => {
  const { url, traces } = gera('ruim', ['insercaoParcial', '2', '5', '1', '4', '2', '3']);
  await abre(url);
  const antes = await barras();
  const casos = [
    ['chaves', '5 x 3', '2', /«x» não é um número inteiro/],
    ['chaves', '5 2147483648', '1', /não cabe num int/],
    ['chaves', '', '1', /ao menos uma chave/],
    ['chaves', Array(201).fill('3').join(' '), '1', /No máximo 200 chaves; há 201/],
    ['k', '5 1 4', '4', /k deve ser um inteiro de 1 a 3/],
    ['k', '5 1 4', 'dois', /k deve ser um inteiro de 1 a 3/],
  ];
  for (const [campo, chaves, k, mensagem] of casos) {
    await executaNoFormulario(chaves, k, 'selecaoParcial');
    assert.equal(await pagina.getAttribute(`[name="${campo}"]`, 'aria-invalid'), 'true', campo + ' ' + mensagem);
    const descrito = await pagina.getAttribute(`[name="${campo}"]`, 'aria-describedby');
    assert.match(await pagina.textContent('#' + descrito), mensagem);
    assert.deepEqual(await barras(), antes, 'the trace on show is kept');
    assert.equal((await rastroNaPagina()).traces[0].method, traces[0].method);
  }
  await executaNoFormulario('5 1 4', '2', 'selecaoParcial');
  assert.equal(await pagina.getAttribute('[name="chaves"]', 'aria-invalid'), null);
  assert.equal(await pagina.getAttribute('[name="k"]', 'aria-invalid'), null);
  assert.equal(await pagina.textContent('#erro-k'), '');
});

test('the address restores a run at its step, and a page without WebAssembly says its form is off', async () => {
  const { url, arquivo } = gera('endereco', ['selecaoParcial', '1', '3', '2', '1']);
  const t = json(['tevosortParcial', '2', '5', '1', '4', '2', '3', '9', '7']).traces[0];
  const meio = Math.floor(t.events.length / 2);
  await abre(url + `#metodo=tevosortParcial&k=2&chaves=5,1,4,2,3,9,7&passo=${meio}`);
  assert.equal(await passo(), meio);
  assert.deepEqual(await barras(), replay(t, meio));
  assert.deepEqual((await rastroNaPagina()).traces[0].events, t.events);
  assert.equal(await pagina.inputValue('[name="k"]'), '2');
  assert.equal(await pagina.inputValue('[name="metodo"]'), 'tevosortParcial');

  // The same page as a build without emcc writes it: no WebAssembly script.
  const semWasm = readFileSync(arquivo, 'utf8').replace(/<script>[^<]*criaSorttrace[\s\S]*?<\/script>/, '<script></script>');
  assert.ok(!semWasm.includes('var criaSorttrace') && semWasm.length < readFileSync(arquivo, 'utf8').length / 2);
  const outro = join(pasta, 'sem-wasm.html');
  writeFileSync(outro, semWasm);
  await abre(pathToFileURL(outro).href + '#passo=2');
  assert.equal(await pagina.isVisible('#sem-formulario'), true);
  assert.match(await pagina.textContent('#sem-formulario'), /não está disponível/);
  assert.equal(await pagina.isDisabled('[name="executar"]'), true);
  assert.equal(await passo(), 2);
  await pagina.click('[name="ultimo"]');
  assert.deepEqual((await barras()).map((b) => [b.slot, b.chave]), [[1, '1'], [2, '2'], [3, '3']], 'slot 0, which selecaoParcial leaves alone, is not drawn');
});

test('stepping moves data-passo one by one, by buttons and keys; each step is one event', async () => {
  const { url, traces } = gera('quick', ['quicksortParcial', '5', '--semente', '7', '20']);
  const t = traces[0];
  const total = t.events.length;
  await abre(url);
  assert.equal(await passos(), total);
  assert.equal(await passo(), 0);
  assert.deepEqual(await barras(), replay(t, 0));
  for (let s = 1; s <= 12; s++) {
    await pagina.click('[name="proximo"]');
    assert.equal(await passo(), s);
    assert.deepEqual(await barras(), replay(t, s), 'step ' + s);
    const e = t.events[s - 1];
    const marcados = await estados();
    if (e.type === 'cmp') {
      const comparados = marcados.map((m, slot) => (m.includes('comparado') ? slot : -1)).filter((x) => x >= 0);
      assert.deepEqual(comparados, [...new Set([e.a, e.b].filter((x) => x >= 0))].sort((a, b) => a - b), 'step ' + s);
    }
    const escritos = e.type === 'swap' ? [e.a, e.b] : e.type === 'move' ? [e.to] : e.type === 'put' ? [e.slot] : [];
    for (const slot of escritos) assert.ok(marcados[slot].includes('movido'), 'step ' + s);
    assert.deepEqual(await maos(), estadoDe(t, s).maos.map((id) => String(t.items[id - 1].key)), 'step ' + s);
  }
  await pagina.keyboard.press('ArrowRight');
  assert.equal(await passo(), 13);
  await pagina.keyboard.press('ArrowLeft');
  await pagina.click('[name="anterior"]');
  assert.equal(await passo(), 11);
  await pagina.keyboard.press('End');
  assert.equal(await passo(), total);
  assert.deepEqual((await barras()).map((b) => b.chave), replay(t, total).map((b) => b.chave));
  assert.ok((await estados()).filter(Boolean).every((m) => !m.includes('comparado') && !m.includes('movido')), 'the finished view is cleared');
  assert.match(await pagina.textContent('section.vista .estado'), /terminou: \d+ comparações/);
  await pagina.click('[name="primeiro"]');
  assert.equal(await passo(), 0);

  // The structure: the partition's range, pivot and scans; the recursion.
  const particao = t.events.findIndex((e) => e.type === 'partition') + 1;
  await abre(url + '#passo=' + (particao + 1));
  const p = t.events[particao - 1];
  const marcados = await estados();
  for (let s = p.first; s <= p.last; s++) assert.ok(marcados[s].includes('faixa'), 'slot ' + s);
  assert.ok(marcados[p.pivot].includes('pivo'));
  assert.ok(!marcados[p.last + 1] || !marcados[p.last + 1].includes('faixa'));
  assert.match(await pagina.textContent('section.vista .pilha'), /Chamadas: ordena 1\.\.20 › partição 1\.\.20$/);
  assert.match(await pagina.textContent('section.vista .estrutura'), /i = \d+, j = \d+/);
  // The scans as the page follows them, named as the code names them (j one past the right
  // scan's item), end exactly where the method says they met: at the last step before each
  // `partitioned`, i is its i and j is one past its j, the last slot of the left part.
  const fins = t.events.map((e, i) => (e.type === 'partitioned' ? i : -1)).filter((i) => i >= 0);
  assert.ok(fins.length >= 3);
  for (const q of fins) {
    await abre(url + '#passo=' + q);
    const [, iPagina, jPagina] = /i = (\d+), j = (\d+)/.exec(await pagina.textContent('section.vista .estrutura')).map(Number);
    const { i: iFim, j: jFim } = t.events[q];
    assert.deepEqual([iPagina, jPagina], [iFim, jFim + 1], `partition ending at ${q}`);
  }
  // The markers stand under the slots the narration names.
  const fim = fins[0] + 1;
  await abre(url + '#passo=' + fim);
  const marcas = await pagina.$$eval('svg.barras text.marcador', (ts) => ts.filter((x) => x.textContent !== '').map((x) => [x.textContent, Number(x.getAttribute('x'))]));
  const w = await pagina.$eval('svg.barras', (s) => Number(s.getAttribute('width')) / 20);
  const { i: iFim, j: jFim } = t.events[fim - 1];
  const esperadas = iFim === jFim + 1 ? [['i j', (iFim - 0.5) * w]] : [['i', (iFim - 0.5) * w], ['j', (jFim + 0.5) * w]];
  assert.deepEqual(marcas.filter(([texto]) => texto !== 'P'), esperadas);
  assert.match(await pagina.textContent('#narracao'), /A partição terminou com i = \d+ e j = \d+/);
});

test('the item in hand stays named, equal keys are told apart, insercaoParcial marks what it loses', async () => {
  const { url, traces } = gera('insercao', ['insercaoParcial', '2', '9', '3', '7', '1', '3', '8', '2']);
  const t = traces[0];
  await abre(url);
  // The item in hand: the one the code took into its variable x, named by its box until it is
  // put down; past v[k+1] x holds a copy, and the item stays in its slot too.
  let vistos = 0;
  let copias = 0;
  for (let s = 1; s <= t.events.length; s++) {
    await pagina.keyboard.press('ArrowRight');
    const { maos: ids } = estadoDe(t, s);
    const caixas = await pagina.$$eval('section.vista [data-papel="em-maos"]', (cs) => cs.map((c) => [c.dataset.chave, c.textContent]));
    if (ids.length === 0) {
      assert.deepEqual(caixas.map((c) => c[0]), [''], 'step ' + s);
      continue;
    }
    assert.deepEqual(caixas.map((c) => c[0]), ids.map((id) => String(t.items[id - 1].key)), 'step ' + s);
    assert.match(caixas[0][1], /^x de insercaoParcial/, 'step ' + s);
    if (/cópia/.test(caixas[0][1])) copias++;
    vistos++;
  }
  assert.ok(vistos > 3 && copias > 0);
  const textos = await pagina.$$eval('svg.barras g.slot text.chave', (ts) => ts.map((x) => x.textContent));
  assert.ok(textos.includes('3₁') || textos.includes('3₂'), textos.join(' '));
  // At the end insercaoParcial holds an item twice: marked, and the lost ones named.
  const fim = replay(t, t.events.length).map((b) => b.chave);
  const contagem = {};
  t.final.slice(1).forEach((id) => { contagem[id] = (contagem[id] || 0) + 1; });
  const duplicados = t.final.map((id, slot) => (slot >= 1 && contagem[id] > 1 ? slot : -1)).filter((x) => x >= 0);
  assert.ok(duplicados.length > 0, 'this input loses an item: ' + fim.join(' '));
  const marcados = await estados();
  assert.deepEqual(marcados.map((m, slot) => (m && m.includes('perdido') ? slot : -1)).filter((x) => x >= 0), duplicados);
  assert.match(await pagina.textContent('section.vista .estrutura'), /perdidos: /);
});

test('heapsortParcial: the tree draws the heap alone, the extracted part and the boundary are marked', async () => {
  const { url, traces } = gera('heapsort', ['heapsortParcial', '4', '--semente', '3', '15']);
  const t = traces[0];
  const encolhe = t.events.map((e, i) => (e.type === 'heap' && e.last < 15 ? i + 1 : 0)).filter(Boolean);
  assert.equal(encolhe.length, 4);
  const s = encolhe[1];
  const heap = t.events[s - 1];
  await abre(url + '#passo=' + s);
  const nos = await pagina.$$eval('svg.arvore g.no', (gs) => gs.map((g) => ({ slot: Number(g.dataset.slot), chave: g.dataset.chave })));
  assert.deepEqual(nos, replay(t, s).filter((b) => b.slot >= heap.first && b.slot <= heap.last));
  const marcados = await estados();
  for (let slot = 1; slot <= 15; slot++) {
    assert.equal(marcados[slot].includes('fora-do-heap'), slot > heap.last, 'slot ' + slot);
    assert.equal(marcados[slot].includes('resultado'), slot >= 12, 'slot ' + slot);
  }
  assert.equal(await pagina.$eval('line.fronteira', (l) => l.getAttribute('visibility')), 'visible');
  assert.match(await pagina.textContent('#narracao'), /fica fora dele, no slot/);
  assert.match(await pagina.textContent('#funcao-atual'), /HeapsortParcial\.h, linha \d+, na função heapsortParcial/);
});

test('the heap session and keys at the ends of int', async () => {
  const chaves = ['15', '3', '9', '12', '7', '20', '1', '18', '4', '11'];
  const { url, traces } = gera('heap', ['heap', ...chaves]);
  const t = traces[0];
  await abre(url);
  const estacionado = t.events.findIndex((e) => e.type === 'key' && e.key === 2147483647) + 1;
  await abre(url + '#passo=' + estacionado);
  assert.deepEqual(await barras(), replay(t, estacionado));
  assert.equal(await pagina.$eval('svg.barras g.slot[data-slot="11"] text.chave', (el) => el.textContent), '2147483647');
  assert.match(await pagina.textContent('.contadores'), /Operação: insere\(6\)/);
  await pagina.keyboard.press('End');
  const nos = await pagina.$$eval('svg.arvore g.no', (gs) => gs.map((g) => g.dataset.chave));
  assert.deepEqual(nos, ['3', '4', '5', '7', '6', '9', '15', '18', '12', '11']);

  const extremos = gera('extremos', ['tevosortParcial', '2', '-5', '3', '-2147483648', '2147483647', '0', '3']);
  await abre(extremos.url);
  await pagina.keyboard.press('End');
  const alturas = await pagina.$$eval('svg.barras g.slot:not(.vazio)', (gs) => gs.map((g) => {
    const r = g.querySelector('rect.barra');
    return [Number(g.dataset.chave), Number(r.getAttribute('y')), Number(r.getAttribute('height'))];
  }));
  const topo = await pagina.$eval('svg.barras', (s) => Number(s.getAttribute('height')));
  assert.equal(alturas.length, 6);
  for (const [, y, h] of alturas) assert.ok(y >= 0 && h > 0 && y + h <= topo, `bar at ${y} of ${h}`);
  // The extremes of int do not flatten the keys between them: a greater key, a taller bar, and
  // the middle keys apart by more than a pixel.
  const porChave = alturas.slice().sort((a, b) => a[0] - b[0]);
  for (let i = 1; i < porChave.length; i++) {
    assert.ok(porChave[i][0] === porChave[i - 1][0] ? porChave[i][2] === porChave[i - 1][2] : porChave[i][2] > porChave[i - 1][2] + 1, JSON.stringify(porChave));
  }
  const rotulos = await pagina.$$eval('svg.barras text.chave', (ts) => ts.map((x) => x.textContent));
  assert.ok(rotulos.includes('−2147483648') && rotulos.includes('2147483647') && rotulos.includes('−5'), rotulos.join(' '));
});

test('all six in lockstep, the race table against the lower bound', async () => {
  const { url, traces } = gera('seis', ['todos', '4', '--semente', '11', '20']);
  const totais = traces.map((t) => t.events.length);
  const menor = Math.min(...totais);
  const tabela = () => pagina.$$eval('#tabela-corrida tbody tr', (trs) => trs.map((tr) => [...tr.children].map((c) => c.textContent)));
  for (const s of [0, Math.floor(menor / 2), menor, Math.max(...totais)]) {
    await abre(url + '#passo=' + s);
    for (let i = 0; i < 6; i++) {
      const secao = `section.vista[data-metodo="${SEIS[i]}"]`;
      assert.deepEqual(await barras(secao), replay(traces[i], s), `${traces[i].method} at ${s}`);
      const feito = await pagina.$eval(secao, (el) => [Number(el.dataset.step), el.dataset.done]);
      assert.deepEqual(feito, [Math.min(s, totais[i]), s >= totais[i] ? 'true' : 'false']);
    }
    // A method's row is filled when it finishes, not before.
    (await tabela()).forEach((l, i) => assert.equal(l[1] === 'em andamento', s < totais[i], `${SEIS[i]} at ${s}`));
  }
  // The winner is the method with the fewest comparisons, once all have finished.
  const poucas = Math.min(...traces.map((t) => t.counts.cmp));
  const vencedores = await pagina.$$eval('section.vista.vencedor', (ss) => ss.map((s) => s.dataset.metodo));
  assert.deepEqual(vencedores, traces.filter((t) => t.counts.cmp === poucas).map((t) => t.method));
  // The bound for n = 20, k = 4: n - k + ceil(log2(20 * 19 * 18)) = 16 + 13 = 29.
  const linhas = await tabela();
  assert.deepEqual(linhas.map((l) => l[0].replace(' (menos comparações)', '')), SEIS);
  linhas.forEach((l, i) => {
    assert.equal(Number(l[1]), traces[i].counts.cmp);
    assert.equal(Number(l[2]), traces[i].counts.swap);
    assert.equal(Number(l[3]), traces[i].counts.move);
    assert.equal(l[4], (traces[i].counts.cmp / 29).toFixed(2).replace('.', ','));
  });
  assert.equal(await pagina.getAttribute('[data-limite-inferior]', 'data-limite-inferior'), '29');
});

test('the quiz asks before a step, checks the answer and keeps a score', async () => {
  const { url, traces } = gera('quiz', ['quicksortParcial', '3', '6', '2', '9', '4', '7', '1', '8', '5']);
  const t = traces[0];
  await abre(url);
  await pagina.check('[name="quiz"]');
  const particao = t.events.findIndex((e) => e.type === 'partition');
  const aberta = () => pagina.evaluate(() => document.getElementById('pergunta').dataset.aberta === 'true');
  for (let s = 0; s <= particao; s++) await pagina.click('[name="proximo"]');
  // Past the partition's start: where its pivot ends.
  await pagina.click('[name="proximo"]');
  assert.equal(await aberta(), true);
  assert.match(await pagina.textContent('#texto-pergunta'), /Em que slot o pivô/);
  assert.equal(await passo(), particao + 1, 'the step waits for the answer');
  await pagina.fill('[name="resposta"]', '99');
  await pagina.click('[name="responder"]');
  assert.equal(await aberta(), false);
  assert.match(await pagina.textContent('#retorno'), /^Não: era o slot \d+/);
  assert.equal(await passo(), particao + 2);
  // Then, a few steps on, which two slots the next comparison takes.
  for (let n = 0; n < 80; n++) {
    if (await aberta()) {
      if (/Quais dois slots|com qual slot/.test(await pagina.textContent('#texto-pergunta'))) break;
      await pagina.click('[name="pular"]');
    }
    await pagina.click('[name="proximo"]');
  }
  assert.match(await pagina.textContent('#texto-pergunta'), /Quais dois slots|com qual slot/);
  const e = t.events[await passo()];
  assert.equal(e.type, 'cmp');
  await pagina.fill('[name="resposta"]', [e.b, e.a].filter((s) => s >= 0).join(' '));
  await pagina.click('[name="responder"]');
  assert.match(await pagina.textContent('#retorno'), /^Certo/);
  assert.equal(await pagina.textContent('#placar'), 'Acertos: 1 de 2');
  // Off, the steps run on without a question.
  await pagina.uncheck('[name="quiz"]');
  const agora = await passo();
  for (let n = 0; n < 10; n++) await pagina.click('[name="proximo"]');
  assert.equal(await passo(), agora + 10);

  // heapsortParcial: which key leaves the heap, the root's, asked before the exchange.
  const heap = gera('quiz-heap', ['heapsortParcial', '2', '6', '2', '9', '4', '7', '1', '8', '5']);
  await abre(heap.url);
  await pagina.check('[name="quiz"]');
  let perguntas = 0;
  while (perguntas < 2) {
    for (let n = 0; n < 80 && !(await aberta()); n++) await pagina.click('[name="proximo"]');
    if (!/Qual chave sai do heap/.test(await pagina.textContent('#texto-pergunta'))) {
      await pagina.click('[name="pular"]');
      continue;
    }
    const raiz = await pagina.$eval('svg.barras g.slot[data-slot="1"]', (g) => g.dataset.chave);
    await pagina.fill('[name="resposta"]', raiz);
    await pagina.click('[name="responder"]');
    assert.match(await pagina.textContent('#retorno'), new RegExp(`^Certo: a chave ${raiz}`));
    perguntas++;
  }
  assert.equal(await pagina.textContent('#placar'), 'Acertos: 2 de 2');
});

// What each panel shows at the step on show: its bars by slot, the keys in the boxes of the
// variables, the keys it says were lost, whether it marks a loss at this step, the tree's nodes.
async function vistas() {
  return pagina.$$eval('section.vista', (ss) => ss.map((s) => ({
    metodo: s.dataset.metodo,
    passo: Number(s.dataset.step),
    barras: [...s.querySelectorAll('svg.barras g.slot')].map((g) => [Number(g.dataset.slot), g.dataset.chave]),
    maos: [...s.querySelectorAll('[data-papel="em-maos"]')].map((c) => c.dataset.chave).filter((c) => c !== ''),
    perdidos: s.querySelector('.estrutura').dataset.perdidos,
    perdeu: s.classList.contains('perdeu'),
    nos: [...s.querySelectorAll('svg.arvore g.no')].map((g) => [Number(g.dataset.slot), g.dataset.chave, g.dataset.estado]),
  })));
}

// The invariant of the page, checked of one panel against the replay of its trace: the bars are
// the slots, the boxes the variables, every key that came in stands in a slot or a box but those
// lost, which the panel names, marking the step that loses one.
function confereInvariante(t, v, s) {
  const onde = `${t.method} step ${s}`;
  const x = estadoDe(t, s);
  const chave = (id) => String(x.chaves[id]);
  const porSlot = new Map(v.barras);
  for (const [slot] of v.barras) assert.equal(porSlot.get(slot), x.slots[slot] === 0 ? '' : chave(x.slots[slot]), `${onde}, slot ${slot}`);
  const caixas = [...x.maos, ...(x.devolvido ? [x.devolvido] : [])].map(chave);
  assert.deepEqual(v.maos, caixas, `${onde}: the boxes`);
  const vistas = new Set([...v.barras.map(([, c]) => c), ...v.maos]);
  const chegaram = new Set([...t.initial, ...t.events.slice(0, s).filter((e) => e.type === 'in').map((e) => e.id)]);
  for (const item of t.items) {
    if (!chegaram.has(item.id)) continue;
    const perdido = x.perdidos.includes(item.id);
    assert.equal(vistas.has(chave(item.id)), !perdido, `${onde}: key ${chave(item.id)} ${perdido ? 'lost but drawn' : 'nowhere'}`);
  }
  assert.equal(v.perdidos, x.perdidos.map(chave).join(','), `${onde}: the lost named`);
  const perdeuAgora = s > 0 && s <= t.events.length && x.perdidos.length > estadoDe(t, s - 1).perdidos.length;
  assert.equal(v.perdeu, perdeuAgora, `${onde}: the loss marked at its step`);
  if (t.method !== 'insercaoParcial') assert.deepEqual(x.perdidos, [], `${onde}: only insercaoParcial loses`);
}

test('at every step of every method, each key stands in a slot or a box of the code; insercaoParcial\'s losses are marked where they happen', async () => {
  const entradas = [
    ['3', ['9', '3', '7', '1', '8', '2', '6', '4', '5']],
    ['2', ['8', '7', '6', '5', '4', '3', '2', '1']],
    ['5', ['12', '1', '11', '2', '10', '3', '9', '4', '8', '5', '7', '6']],
    ['4', ['-3', '40', '17', '0', '-25', '8', '31', '-9', '22', '5', '13']],
  ];
  let perdas = 0;
  for (const [k, chaves] of entradas) {
    const { url, traces } = gera('invariante', ['todos', k, ...chaves]);
    await abre(url);
    const ultimo = Math.max(...traces.map((t) => t.events.length));
    for (let s = 0; s <= ultimo; s++) {
      if (s > 0) await pagina.keyboard.press('ArrowRight');
      const vs = await vistas();
      traces.forEach((t, i) => confereInvariante(t, vs[i], Math.min(s, t.events.length)));
    }
    perdas += estadoDe(traces[1], traces[1].events.length).perdidos.length;
  }
  assert.ok(perdas > 0, 'some input makes insercaoParcial lose an item');
  // The heap session too: the items come in, and the one retiraMin hands back keeps its box.
  const chaves = ['15', '3', '9', '12', '7', '20', '1', '18', '4', '11'];
  const { url, traces } = gera('invariante-heap', ['heap', ...chaves]);
  await abre(url);
  for (let s = 0; s <= traces[0].events.length; s++) {
    if (s > 0) await pagina.keyboard.press('ArrowRight');
    confereInvariante(traces[0], (await vistas())[0], s);
  }
  assert.match(await pagina.textContent('#narracao'), /retiraMin devolve 1\./);
});

test('heapsortParcial: the tree from its construction on, the sifted node marked, and each key drawn at the root before it leaves', async () => {
  for (const args of [['3', '9', '3', '7', '1', '8', '2'], ['5', '--semente', '3', '15']]) {
    const { url, traces } = gera('raiz', ['heapsortParcial', ...args]);
    const t = traces[0];
    await abre(url);
    const raizes = [];
    let peneirados = 0;
    const construcao = t.events.findIndex((e) => e.type === 'build') + 1;
    const pronto = t.events.findIndex((e) => e.type === 'heap') + 1;
    assert.ok(construcao > 0 && pronto > construcao);
    for (let s = 0; s <= t.events.length; s++) {
      if (s > 0) await pagina.keyboard.press('ArrowRight');
      const [v] = await vistas();
      const x = estadoDe(t, s);
      const no1 = v.nos.find(([slot]) => slot === 1);
      raizes[s] = no1 ? no1[1] : null;
      if (s >= construcao && s < pronto) {
        // The tree under construction: every slot a node, the hole the sift carries marked.
        assert.deepEqual(v.nos.map(([slot, chave]) => [slot, chave]), x.slots.slice(1).map((id, i) => [i + 1, id === 0 ? '' : String(x.chaves[id])]), 'step ' + s);
        const vagos = x.slots.map((id, slot) => (slot >= 1 && id === 0 ? slot : -1)).filter((slot) => slot > 0);
        assert.deepEqual(v.nos.filter(([, , e]) => e.includes('buraco')).map(([slot]) => slot), vagos, 'step ' + s);
        peneirados += vagos.length;
      }
      if (s > 0 && s < construcao) assert.deepEqual(v.nos, [], 'no tree before it is told');
    }
    assert.ok(peneirados > 0);
    // Each heap event that shrinks the heap follows the exchange of its root with its last slot:
    // the key that leaves was drawn at the root at the step before that exchange.
    let saidas = 0;
    t.events.forEach((e, i) => {
      if (e.type !== 'heap' || i === pronto - 1) return;
      const fora = estadoDe(t, i + 1);
      const chave = String(fora.chaves[fora.slots[e.last + 1]]);
      assert.equal(t.events[i - 1].type, 'swap');
      assert.equal(raizes[i - 1], chave, `the key leaving at step ${i + 1}`);
      saidas++;
    });
    assert.equal(saidas, t.k);
  }
});

test('the race: every panel\'s drawing fits its box at 1024, 1280 and 1920 px', async () => {
  const { url } = gera('caixas', ['todos', '20', '--semente', '4', '200']);
  const pequeno = gera('caixas6', ['todos', '2', '9', '3', '7', '1', '8', '2']);
  for (const endereco of [url, pequeno.url]) {
    for (const largura of [1024, 1280, 1920]) {
      await abre(endereco + '#passo=40', largura, 900);
      // Each drawing and each of its bars within the panel: a drawing laid out wider than its box
      // would be cut, its last slots out of sight.
      const foras = await pagina.$$eval('section.vista', (ss) => ss.flatMap((s) => {
        const caixa = s.getBoundingClientRect();
        const partes = [...s.querySelectorAll('svg'), ...s.querySelectorAll('svg.barras rect.barra')];
        return partes.map((el) => [s.dataset.metodo, el.getAttribute('class'), el.getBoundingClientRect(), caixa])
          .filter(([, , r, c]) => r.left < c.left - 0.5 || r.right > c.right + 0.5)
          .map(([m, classe, r, c]) => `${m} ${classe}: ${Math.round(r.left)}..${Math.round(r.right)} in ${Math.round(c.left)}..${Math.round(c.right)}`);
      }));
      assert.deepEqual(foras, [], `at ${largura}`);
      // Every slot of every panel is drawn within it.
      const slots = await pagina.$$eval('section.vista svg.barras', (ss) => ss.map((s) => s.querySelectorAll('g.slot').length));
      assert.ok(slots.every((n) => n >= 200 || endereco === pequeno.url), slots.join(' '));
    }
    // And again after the window is resized under it.
    await pagina.setViewportSize({ width: 1024, height: 900 });
    await pagina.waitForTimeout(200);
    const largas = await pagina.$$eval('section.vista', (ss) => ss.filter((s) => [...s.querySelectorAll('svg.barras rect.barra')].some((r) => r.getBoundingClientRect().right > s.getBoundingClientRect().right + 0.5)).map((s) => s.dataset.metodo));
    assert.deepEqual(largas, []);
  }
});

// Whether the step buttons and the whole drawing of the one panel stand in the window.
async function tudoNaJanela() {
  return pagina.evaluate(() => {
    const altura = window.innerHeight;
    const largura = window.innerWidth;
    const dentro = (el) => { const r = el.getBoundingClientRect(); return r.top >= -0.5 && r.bottom <= altura + 0.5 && r.left >= -0.5 && r.right <= largura + 0.5; };
    const fora = ['primeiro', 'anterior', 'tocar', 'proximo', 'ultimo'].filter((n) => !dentro(document.querySelector(`[name="${n}"]`)));
    const desenho = document.querySelector('section.vista .linha-da-vista');
    const r = desenho.getBoundingClientRect();
    if (!dentro(desenho)) fora.push(`the drawing at ${Math.round(r.top)}..${Math.round(r.bottom)} of ${altura}`);
    return fora;
  });
}

test('after executar and while stepping, the step buttons and the whole drawing are on screen together, the quiz too', async () => {
  const chaves = '42 7 19 3 25 8 -4 31 0 11 16 22 5 37 14 28 2 9 35 20';
  for (const [largura, altura] of [[1366, 768], [1280, 800], [390, 844]]) {
    const { url } = gera('janela', ['selecaoParcial', '1', '3', '2', '1']);
    await abre(url, largura, altura);
    for (const metodo of ['heapsortParcial', 'quicksortParcial', 'insercaoParcial', 'heap']) {
      await abreFormulario();
      await pagina.selectOption('[name="metodo"]', metodo);
      await pagina.fill('[name="chaves"]', chaves);
      if (metodo !== 'heap') await pagina.fill('[name="k"]', '5');
      await pagina.click('[name="executar"]');
      const onde = `${metodo} at ${largura}x${altura}`;
      assert.deepEqual(await tudoNaJanela(), [], onde + ', after executar');
      const rolagem = await pagina.evaluate(() => window.scrollY);
      for (let n = 0; n < 25; n++) {
        await pagina.click('[name="proximo"]');
        assert.deepEqual(await tudoNaJanela(), [], `${onde}, step ${n + 1}`);
      }
      assert.equal(await pagina.evaluate(() => window.scrollY), rolagem, onde + ': stepping scrolls nothing');
      if (metodo === 'quicksortParcial') {
        await pagina.check('[name="quiz"]');
        for (let n = 0; n < 60 && !(await pagina.evaluate(() => document.getElementById('pergunta').dataset.aberta === 'true')); n++) await pagina.click('[name="proximo"]');
        assert.deepEqual(await tudoNaJanela(), [], onde + ', a question open');
        await pagina.click('[name="pular"]');
        assert.deepEqual(await tudoNaJanela(), [], onde + ', the question answered');
        await pagina.uncheck('[name="quiz"]');
      }
    }
  }
});

test('the lower bound is the worst case\'s, n - k + ceil(log2(n!/(n-k+1)!)), beside the run\'s count', async () => {
  for (const [args, limite] of [[['quicksortParcial', '5', '--semente', '7', '20'], 32], [['selecaoParcial', '50', '--semente', '2', '200'], 516], [['insercaoParcial', '1', '4', '2', '3'], 2]]) {
    const { url } = gera('limite', args);
    await abre(url + '#passo=5');
    assert.equal(Number(await pagina.getAttribute('[data-limite-inferior]', 'data-limite-inferior')), limite, args.join(' '));
    const texto = await pagina.textContent('#limite');
    assert.match(texto, /no pior caso/);
    assert.match(texto, /Até aqui: \d+ comparações/);
  }
});

test('the heap session from the address, on the learner\'s keys, with its code and each result said', async () => {
  const { url } = gera('heap-endereco', ['selecaoParcial', '1', '3', '2', '1']);
  const chaves = ['40', '7', '33', '12', '5', '20', '9'];
  await abre(url + `#metodo=heap&chaves=${chaves.join(',')}&passo=3`);
  const t = json(['heap', ...chaves]).traces[0];
  assert.deepEqual((await rastroNaPagina()).traces[0], t);
  assert.equal(await passo(), 3);
  assert.equal(await pagina.getAttribute('section.vista', 'data-metodo'), 'heap');
  assert.equal(await pagina.inputValue('[name="metodo"]'), 'heap');
  await pagina.keyboard.press('End');
  assert.match(await pagina.textContent('#narracao'), /retiraMin devolve 5\./);
  assert.match(await pagina.textContent('#funcao-atual'), /ordenacaointerna\/heap\/FPHeapMin\.h, linha \d+, na função retiraMin/);
  assert.match(pagina.url(), /#metodo=heap&chaves=40,7,33,12,5,20,9&passo=\d+$/);
  const min = t.events.findIndex((e) => e.type === 'op' && e.name === 'min') + 1;
  await abre(url + `#metodo=heap&chaves=${chaves.join(',')}&passo=${min}`);
  assert.match(await pagina.textContent('#narracao'), /Operação min\(5\): o menor está na raiz, slot 1, chave 5\./);
  // Too few keys for diminuiChave(6, 5): said beside the field.
  await abreFormulario();
  await pagina.fill('[name="chaves"]', '40 7 33');
  await pagina.click('[name="executar"]');
  assert.match(await pagina.textContent('#erro-chaves'), /ao menos 6 chaves/);
});

test('the code panel lights the line each step was told from, and changes file only when the step does', async () => {
  const { url, traces } = gera('codigo', ['tevosortParcial', '3', '--semente', '5', '12']);
  const t = traces[0];
  await abre(url);
  let trocas = 0;
  let arquivo = null;
  let esperadas = 0;
  let anterior = null;
  for (let s = 1; s <= 60; s++) {
    await pagina.keyboard.press('ArrowRight');
    const e = t.events[s - 1];
    if (!e.at) continue;
    const [f, linha] = e.at;
    const acesas = await pagina.$$eval('#fonte .atual', (ls) => ls.map((l) => Number(l.dataset.linha)));
    assert.ok(acesas.includes(linha), `step ${s}: line ${linha} of ${t.files[f]} lit, not ${acesas}`);
    const dito = await pagina.textContent('#funcao-atual');
    assert.ok(dito.startsWith(`${t.files[f]}, linha ${linha}`), `step ${s}: ${dito}`);
    if (arquivo !== null && dito.split(',')[0] !== arquivo) trocas++;
    arquivo = dito.split(',')[0];
    if (anterior !== null && f !== anterior) esperadas++;
    anterior = f;
  }
  assert.equal(trocas, esperadas, 'the file changes only with the step\'s file');
});

// The time of n steps as the page shows them, measured in the page.
async function taxaMedida(porSegundo, quantos) {
  await pagina.$eval('#velocidade', (el, v) => { el.value = String(v); el.dispatchEvent(new Event('input')); }, porSegundo);
  await pagina.click('[name="primeiro"]');
  const medida = pagina.evaluate((n) => new Promise((pronto) => {
    const raiz = document.documentElement;
    let primeiro = null;
    new MutationObserver((mudancas, observador) => {
      const agora = performance.now();
      const p = Number(raiz.dataset.passo);
      if (primeiro === null) { primeiro = [agora, p]; return; }
      if (p - primeiro[1] >= n) { observador.disconnect(); pronto((p - primeiro[1]) / (agora - primeiro[0]) * 1000); }
    }).observe(raiz, { attributes: true, attributeFilter: ['data-passo'] });
  }), quantos);
  await pagina.click('[name="tocar"]');
  const taxa = await medida;
  await pagina.click('[name="tocar"]');
  return taxa;
}

test('the speed control delivers what it says within 20% at 1, 10 and 60 steps a second', async () => {
  const { url } = gera('velocidade', ['todos', '20', '--semente', '5', '200']);
  await abre(url);
  const medidas = {};
  for (const [v, n] of [[1, 3], [10, 20], [60, 150]]) {
    medidas[v] = await taxaMedida(v, n);
    assert.ok(Math.abs(medidas[v] - v) <= 0.2 * v, `${v} steps a second measured as ${medidas[v].toFixed(2)}`);
  }
  console.log('measured steps a second:', JSON.stringify(medidas));
  const parado = await passo();
  await pagina.waitForTimeout(300);
  assert.equal(await passo(), parado, 'pause holds the step');
  assert.equal(await pagina.getAttribute('[name="tocar"]', 'aria-pressed'), 'false');
});

test('200 items: the compared bars always in view, labels apart, no sideways scroll at 390 px', async () => {
  const { url, traces } = gera('duzentos', ['selecaoParcial', '20', '--semente', '2', '200']);
  const t = traces[0];
  for (const largura of [1280, 390]) {
    await abre(url, largura, 900);
    let vistos = 0;
    for (let s = 1; s <= 2500; s += 97) {
      await abre(url + '#passo=' + s, largura, 900);
      const e = t.events[s - 1];
      if (e.type !== 'cmp') continue;
      const caixas = await pagina.$$eval('svg.barras g.slot[data-estado~="comparado"] rect.barra', (rs) => rs.map((r) => {
        const c = r.getBoundingClientRect();
        return [c.left, c.right, c.width, c.top, c.bottom];
      }));
      assert.equal(caixas.length, [e.a, e.b].filter((x) => x >= 0).length, 'step ' + s);
      for (const [esquerda, direita, w, topo, fundo] of caixas) {
        assert.ok(esquerda >= 0 && direita <= largura && w > 0, `step ${s} at ${largura}: ${esquerda}..${direita}`);
        assert.ok(topo >= 0 && fundo <= 900, `step ${s} at ${largura}: rows ${topo}..${fundo} of 900`);
      }
      vistos++;
    }
    assert.ok(vistos > 10);
    assert.ok(await pagina.evaluate(() => document.documentElement.scrollWidth) <= largura, 'no sideways scroll at ' + largura);
    // Key labels never overlap: along the row, each starts after the one before ends.
    const rotulos = await pagina.$$eval('svg.barras text.chave', (ts) => ts.filter((x) => x.textContent !== '')
      .map((x) => { const c = x.getBoundingClientRect(); return [c.left, c.right]; }).sort((a, b) => a[0] - b[0]));
    for (let i = 1; i < rotulos.length; i++) assert.ok(rotulos[i][0] >= rotulos[i - 1][1] - 0.5, `labels ${i - 1} and ${i} overlap at ${largura}`);
    const numeros = await pagina.$$eval('svg.barras text.numero', (ts) => ts.map((x) => { const c = x.getBoundingClientRect(); return [c.left, c.right]; }));
    for (let i = 1; i < numeros.length; i++) assert.ok(numeros[i][0] >= numeros[i - 1][1] - 0.5, `slot numbers ${i - 1} and ${i} overlap`);
  }
});

test('axe-core finds no violation at 1280 and 390 px, at 20 and 200 items', async () => {
  const paginas = [
    gera('axe20', ['heapsortParcial', '5', '--semente', '7', '20']),
    gera('axe200', ['todos', '20', '--semente', '7', '200']),
  ];
  for (const { url } of paginas) {
    for (const largura of [1280, 390]) {
      await abre(url + '#passo=30', largura, 900);
      assert.ok(await pagina.evaluate(() => document.documentElement.scrollWidth) <= largura, 'no sideways scroll');
      await pagina.addScriptTag({ path: axe });
      const violacoes = await pagina.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(violacoes, [], `${url} at ${largura}`);
    }
  }
});

test('every control works by keyboard alone, with a name', async () => {
  const { url } = gera('teclado', ['insercaoParcial2', '3', '--semente', '4', '10']);
  await abre(url);
  const semNome = await pagina.$$eval('button, input, select', (els) => els.filter((el) => {
    const rotulo = el.labels && el.labels.length ? el.labels[0].textContent : '';
    return !(el.getAttribute('aria-label') || rotulo.trim() || el.textContent.trim());
  }).map((el) => el.id));
  assert.deepEqual(semNome, []);
  await pagina.focus('[name="proximo"]');
  await pagina.keyboard.press('Enter');
  await pagina.keyboard.press('Enter');
  assert.equal(await passo(), 2);
  await pagina.focus('[name="primeiro"]');
  await pagina.keyboard.press('Space');
  assert.equal(await passo(), 0);
  // Arrows inside a field edit the field, not the step.
  await abreFormulario();
  await pagina.focus('[name="chaves"]');
  await pagina.keyboard.press('ArrowRight');
  assert.equal(await passo(), 0);
  await pagina.focus('[name="chaves"]');
  await pagina.keyboard.press('Control+A');
  await pagina.keyboard.type('3 1 2');
  await pagina.focus('[name="k"]');
  await pagina.keyboard.press('Control+A');
  await pagina.keyboard.type('2');
  await pagina.keyboard.press('Enter');
  assert.deepEqual((await rastroNaPagina()).traces[0].items.map((i) => i.key), [3, 1, 2]);
});

test('the small things a class meets: a typographic minus, copying the link, the skip link, the quiz read with its question, equal keys on the tree', async () => {
  const { url } = gera('miudezas', ['heapsortParcial', '2', '5', '3', '5', '1', '3', '8']);
  await abre(url + '#passo=4');
  // Keys pasted with the typographic minus run as minus signs.
  await executaNoFormulario('7 −4 2 −9 5', 2, 'quicksortParcial');
  assert.deepEqual((await rastroNaPagina()).traces[0].items.map((i) => i.key), [7, -4, 2, -9, 5]);
  // The skip link moves the focus to the run and leaves the address, which names the run, alone.
  await pagina.keyboard.press('End');
  const endereco = pagina.url();
  await pagina.focus('#pular-para-execucao');
  await pagina.keyboard.press('Enter');
  assert.equal(await pagina.evaluate(() => document.activeElement.id), 'vistas');
  assert.equal(pagina.url(), endereco);
  assert.deepEqual((await rastroNaPagina()).traces[0].items.map((i) => i.key), [7, -4, 2, -9, 5]);
  // "Copiar link" copies the address, or shows it to copy where the clipboard is refused.
  await pagina.click('[name="copiar"]');
  await pagina.waitForFunction(() => document.getElementById('copiado').textContent !== '');
  assert.match(await pagina.textContent('#copiado'), /Link copiado|Copie o endereço: file:/);
  // The quiz's field is named by its question.
  await abre(url);
  await pagina.check('[name="quiz"]');
  for (let n = 0; n < 40 && !(await pagina.evaluate(() => document.getElementById('pergunta').dataset.aberta === 'true')); n++) await pagina.click('[name="proximo"]');
  const nome = await pagina.evaluate(() => {
    const campo = document.getElementById('resposta');
    return campo.getAttribute('aria-labelledby').split(' ').map((id) => document.getElementById(id).textContent).join(' ');
  });
  assert.ok(nome.startsWith(await pagina.textContent('#texto-pergunta')) && nome.endsWith('Sua resposta'), nome);
  // Equal keys keep their subscripts on the tree's nodes.
  await pagina.uncheck('[name="quiz"]');
  await pagina.keyboard.press('End');
  await pagina.keyboard.press('ArrowLeft');
  const nos = await pagina.$$eval('svg.arvore g.no text', (ts) => ts.map((t) => t.textContent));
  assert.ok(nos.some((t) => /[₁₂]/.test(t)), nos.join(' '));
});
