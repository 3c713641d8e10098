'use strict';
// Plays the traces that sorttrace writes (the JSON inside #dados), and runs the library itself on
// the learner's keys where the page carries its WebAssembly (criaSorttrace). A step is one event
// of the run, as the code told it: a comparison, a move (an exchange, an item taken into a
// variable or copied into one, put back, a slot written from another, a slot let go of), a key
// change, or what the method told of its structure. Step s shows the state after the first s
// events, the s-th being the one narrated; the page reads nothing but the events, so it shows
// what the code did and in the order it did it.
(function () {
  const SVG = 'http://www.w3.org/2000/svg';
  const INT_MAX = 2147483647;
  const INT_MIN = -2147483648;
  const FOTO = 64;  // a copy of the state every FOTO events keeps any step cheap to reach
  const SUBSCRITOS = '₀₁₂₃₄₅₆₇₈₉';
  const NIVEIS_DA_ARVORE = 5;  // deeper levels of a large heap are summarised, not drawn
  const LARGURA_DA_LUPA = 6;  // below this many pixels a bar, a zoom shows the slots at work
  const raiz = document.documentElement;

  const tabela = lerJson('metodos', { maxItems: 200, heapMinItems: 6, methods: [] });
  const fontes = lerJson('fontes', {});
  const maximoDeItens = tabela.maxItems;
  const minimoDoHeap = tabela.heapMinItems;
  const nomesDosMetodos = tabela.methods.map((m) => m.name);
  const metodoPorNome = new Map(tabela.methods.map((m) => [m.name, m]));

  // What each method does, where it leaves the result, and what it costs.
  const EXPLICACOES = {
    selecaoParcial: {
      ideia: 'Para cada posição i de 1 a k, procura o menor item de v[i..n] (menor guarda a posição do menor até agora) e o troca com v[i].',
      deixa: 'Os k menores em v[1..k], em ordem crescente; os outros atrás deles, permutados.',
      custo: (n, k) => `Sempre n·k − k(k+1)/2 comparações: aqui ${n * k - k * (k + 1) / 2}. Uma varredura inteira por posição, sem aproveitar o que as anteriores viram.`,
    },
    insercaoParcial: {
      ideia: 'Mantém em v[1..k] os k menores vistos até agora, em ordem; cada item seguinte vai para a variável x e entra por inserção (a sentinela em v[0] para a varredura). Depois de v[k+1], x é uma cópia: o item fica também no seu slot, e v[k+1] é liberado para receber o que sai de v[1..k].',
      deixa: 'Os k menores em v[1..k], em ordem; v[k+1] com o último item empurrado para fora; como os itens entram por cópia, alguns aparecem duas vezes e outros se perdem (marcados no passo em que acontece).',
      custo: () => 'Até n·k comparações (entradas em ordem decrescente); perto de n em chaves aleatórias com k pequeno, porque a maioria dos itens perde logo para v[k].',
    },
    insercaoParcial2: {
      ideia: 'Como insercaoParcial, mas o item que entra troca de lugar com o antigo v[k], decidido por uma só comparação com v[k]; assim nada se perde.',
      deixa: 'Os k menores em v[1..k], em ordem; os outros atrás deles, permutados; a sentinela em v[0].',
      custo: () => 'Até n·k comparações; perto de n em chaves aleatórias com k pequeno.',
    },
    heapsortParcial: {
      ideia: 'Constrói um heap de mínimo sobre v[1..n] de baixo para cima (cada nó desce, peneirado, até ficar acima dos filhos) e retira o mínimo k vezes: a raiz troca de lugar com o último do heap, que encolhe um slot, e a nova raiz desce.',
      deixa: 'Os k menores em v[n..n−k+1], o menor no fim; o resto em v[1..n−k] em ordem de heap.',
      custo: (n, k) => `O(n + k log n): a construção faz no máximo 2n comparações e cada retirada no máximo 2·log₂ n (aqui log₂ n ≈ ${numero(Math.log2(Math.max(n, 1)), 1)}, k = ${k}).`,
    },
    quicksortParcial: {
      ideia: 'Particiona em torno do item do meio (as varreduras i e j andam uma contra a outra e trocam os itens fora de lugar); segue na parte esquerda e só entra na direita enquanto a esquerda tem menos de k itens.',
      deixa: 'Os k menores em v[1..k], em ordem; os outros atrás deles.',
      custo: (n, k) => `Cerca de n + O(k log k) comparações em média. Um orçamento de trabalho limita o pior caso: se acabar, terminaComHeap termina com um heap de máximo, e nunca passam de 20n + 256 + (2n + 4k)·lg k (aqui ${20 * n + 256 + (2 * n + 4 * k) * bits(k)}).`,
    },
    tevosortParcial: {
      ideia: 'Junta no começo do vetor os candidatos aos k menores; quando chegam a 2k, seleciona o k-ésimo (encontraPivo, com partições como as do quicksort) e descarta os que ficam depois dele; no fim ordena os k com ordena. Quando 2k ≥ n, os candidatos seriam quase todos: vai direto para ordena sobre o vetor inteiro.',
      deixa: 'Os k menores em v[1..k], em ordem; os outros atrás deles.',
      custo: () => 'Cerca de n + O(k log n) comparações em média quando 2k < n; a seleção tem garantia (a mediana das medianas, selecionaLinear) se o orçamento acabar.',
    },
    heap: {
      ideia: 'As operações do queuetrial sobre um heap de mínimo (FPHeapMin): copia, constroi, diminuiChave(6, 5), insere (6), min e retiraMin. Os filhos do slot s ficam em 2s e 2s + 1.',
      deixa: 'Depois de retiraMin, o heap sem o menor item, que a operação devolve.',
      custo: () => 'constroi O(n); cada inserção, diminuição de chave e retirada O(log n).',
    },
  };

  // The states a slot can be in: the hook's word, how the legend and the text view say it.
  const ESTADOS = [
    ['comparado', 'comparado', 'comparado: o par desta comparação (contorno preto)'],
    ['movido', 'movido', 'movido: escrito neste passo (listras)'],
    ['em-maos', 'em mãos', 'em mãos: o item também está numa variável do código, numa caixa ao lado (tracejado)'],
    ['buraco', 'vago', 'vago: o item saiu para uma variável e o slot espera ser escrito (tracejado)'],
    ['pivo', 'pivô', 'pivô (P embaixo)'],
    ['faixa', 'faixa ativa', 'faixa ativa: a parte em que o método trabalha (fundo amarelo, limites embaixo)'],
    ['resultado', 'resultado', 'resultado: onde ficam os k menores (traço verde)'],
    ['fora-do-heap', 'fora do heap', 'fora do heap: já extraído (pontos)'],
    ['perdido', 'duplicado', 'duplicado: o mesmo item em dois slots, por cópia (xadrez)'],
    ['sentinela', 'sentinela', 'slot 0: a sentinela das inserções (cinza)'],
    ['vazio', 'vazio', 'slot vazio (tracejado)'],
  ];
  const PALAVRA = new Map(ESTADOS.map(([id, palavra]) => [id, palavra]));

  // The marks a learner can jump between, and the events of a trace t that make each.
  const MARCOS = [
    ['particao', 'partição', (e) => e.type === 'partition'],
    ['extracao', 'extração do heap', (e, i, ev) => e.type === 'swap' && ev[i + 1] && ev[i + 1].type === 'heap' || e.type === 'out'],
    ['rotina', 'rotina', (e) => e.type === 'enter'],
    // A pass of selecaoParcial ends with its exchange; a step of the insertions starts with the
    // sentinel's write.
    ['volta', 'volta do laço', (e, i, ev, t) => (t.method === 'selecaoParcial' ? e.type === 'swap'
      : /^insercaoParcial/.test(t.method) && ((e.type === 'put-copy' && e.slot === 0) || (e.type === 'copy' && e.to === 0)))],
    ['operacao', 'operação', (e, i, ev, t) => t.method === 'heap' && e.type === 'op'],
    ['perda', 'item perdido', (e) => e.lost !== undefined],
  ];

  let documento = lerJson('dados', { traces: [] });
  let rastros = [];
  let visoes = [];
  let ultimoPasso = 0;
  let passoAtual = 0;
  let modulo = null;
  let tocando = false;
  let inicioDoToque = 0;
  let passoDoInicio = 0;
  let quadro = null;
  let desenhados = 0;
  let ultimoEndereco = 0;
  const respondidas = new Set();
  let placar = { certas: 0, feitas: 0 };
  let perguntaAberta = null;

  const $ = (id) => document.getElementById(id);
  const velocidade = $('velocidade');
  const botaoTocar = $('tocar');
  const caixaQuiz = $('quiz');

  function lerJson(id, padrao) {
    const el = document.getElementById(id);
    const texto = el ? el.textContent.trim() : '';
    if (texto === '') return padrao;
    return JSON.parse(texto);
  }

  function bits(m) { let b = 0; while (m > 0) { b++; m = Math.floor(m / 2); } return b; }

  // The fewest comparisons any method that only compares needs in the worst case to find the k
  // smallest of n in order: n − k to single out the n − k + 1 candidates for the k-th smallest's
  // side (each loses once), and ⌈log₂(n!/(n−k+1)!)⌉ to tell which of the possible orders of the k
  // smallest it is (each comparison at most halves them).
  function limiteInferior(n, k) {
    if (n <= 1) return 0;
    let soma = 0;
    for (let i = n - k + 2; i <= n; i++) soma += Math.log2(i);
    return n - k + Math.ceil(soma - 1e-9);
  }

  function numero(x, casas) {
    return x.toLocaleString('pt-BR', { minimumFractionDigits: casas, maximumFractionDigits: casas });
  }

  function elemento(nome, atributos, pai, svg) {
    const el = svg ? document.createElementNS(SVG, nome) : document.createElement(nome);
    for (const [a, v] of Object.entries(atributos || {})) el.setAttribute(a, v);
    if (pai) pai.appendChild(el);
    return el;
  }

  // A key as a person reads it: with the typographic minus.
  function textoDaChave(chave) { return String(chave).replace('-', '−'); }

  // ---------------------------------------------------------------- the code the events name

  // Each file's functions, as line ranges (from 0): a definition starts at a line that names a
  // function at the file's top level or a class's, and ends at the brace that closes it there.
  const funcoesDe = {};
  const linhasDe = {};
  for (const [arquivo, texto] of Object.entries(fontes)) {
    const linhas = texto.split('\n');
    linhasDe[arquivo] = linhas;
    const funcoes = [];
    linhas.forEach((linha, n) => {
      const achado = /^( {0,2})(?!\/\/|return|if |for |while )[A-Za-z][\w:<>, *&]*?\b([a-z]\w*)\(/.exec(linha);
      if (!achado || /constexpr long long|^\s*(?:explicit )?[A-Z]\w*\(/.test(linha)) return;
      let abre = n;
      while (abre < linhas.length && !/\{\s*$/.test(linhas[abre]) && !/;\s*$/.test(linhas[abre])) abre++;
      if (abre >= linhas.length || !/\{\s*$/.test(linhas[abre])) return;
      let inicio = n;
      while (inicio > 0 && /^\s*template\b/.test(linhas[inicio - 1])) inicio--;
      let fim = abre;
      const fecha = achado[1] + '}';
      if (!/\}\s*$/.test(linhas[abre])) while (fim < linhas.length - 1 && linhas[fim] !== fecha) fim++;
      funcoes.push({ nome: achado[2], inicio, fim });
    });
    funcoesDe[arquivo] = funcoes;
  }

  // The function of `arquivo` whose lines hold line l (from 1), or null.
  function funcaoEm(arquivo, l) {
    let achada = null;
    for (const f of funcoesDe[arquivo] || []) if (l - 1 >= f.inicio && l - 1 <= f.fim) achada = f;
    return achada;
  }

  // Where an event was told, as { arquivo, linha } (from 1), or null.
  function origemDe(t, e) {
    return e.at ? { arquivo: t.files[e.at[0]], linha: e.at[1] } : null;
  }

  // The moves told right after the statement that makes them.
  const DEPOIS_DO_MOVIMENTO = new Set(['take', 'put', 'put-copy', 'move', 'copy', 'swap', 'in']);

  // The lines a step lights: the line that told it, and for a move told right after it is made,
  // the statement that made it.
  function linhasDoPasso(arquivo, l, tipo) {
    const linhas = linhasDe[arquivo];
    if (!linhas) return [];
    const acesas = [l - 1];
    if (DEPOIS_DO_MOVIMENTO.has(tipo) && /^\s*observador\.\w+\(/.test(linhas[l - 1] || '')) {
      let fim = l - 2;
      while (fim >= 0 && /^\s*observador\.\w+\(/.test(linhas[fim])) fim--;
      let inicio = fim;
      while (inicio > 0 && !/[;{}]\s*(\/\/.*)?$/.test(linhas[inicio - 1])) inicio--;
      for (let i = Math.max(0, inicio); i <= fim; i++) acesas.push(i);
    }
    return acesas.sort((a, b) => a - b);
  }

  // The name the code gives the variable a move takes an item into: the declaration it told
  // (x, m, ...).
  function nomeDaVariavel(arquivo, l) {
    const linhas = linhasDe[arquivo];
    if (!linhas) return 'x';
    for (const i of linhasDoPasso(arquivo, l, 'take')) {
      const achado = /(?:^|[\s>*&])(\w+)\s*(?:=[^=]|\()/.exec(linhas[i].replace(/^\s*(?:const\s+)?/, ' '));
      if (achado && !/^(?:std|comum|observador|if|while|for|return)$/.test(achado[1]) && /\bx\b|\bm\b|Pivo|=\s*std::move|Elemento\w* \w+\(/.test(linhas[i])) return achado[1];
    }
    return 'x';
  }

  // The lines of the partition's scans and exchange in its header, where the page follows i and
  // j as the code names them.
  const PARTICAO = 'ordenacaointerna/nucleo/Particao.h';
  const linhaQueTem = (arquivo, texto) => (linhasDe[arquivo] || []).findIndex((l) => l.includes(texto)) + 1;
  const VARREDURAS = {
    esquerda: linhaQueTem(PARTICAO, 'ordem.depois(*x, *i)'),
    direita: linhaQueTem(PARTICAO, 'ordem.antes(*x, j[-1])'),
    troca: linhaQueTem(PARTICAO, 'x.troca('),
  };

  // ---------------------------------------------------------------- the trace, replayed

  function novoEstado(t) {
    const chaves = [0];
    for (const item of t.items) chaves[item.id] = item.key;
    return { slots: t.initial.slice(), chaves, cmp: 0, trocas: 0, movs: 0, key: 0, op: null, pilha: [],
      part: null, heap: null, heapMax: 0, construcao: null, cand: null, pivoSel: 0, maos: [],
      perdidos: [], devolvido: 0, buraco: -1, particaoFeita: null };
  }

  function copia(e) {
    return Object.assign({}, e, { slots: e.slots.slice(), chaves: e.chaves.slice(), pilha: e.pilha.slice(),
      part: e.part ? Object.assign({}, e.part) : null });
  }

  function slotDe(estado, id) {
    for (let s = 1; s < estado.slots.length; s++) if (estado.slots[s] === id) return s;
    return -1;
  }

  // A variable of the code that the move e fills: its item, whether it is a copy, its name and
  // the function it belongs to.
  function maoDe(r, e, copiaDoItem) {
    const o = origemDe(r.t, e);
    const f = o ? funcaoEm(o.arquivo, o.linha) : null;
    return { id: e.id, copia: copiaDoItem, nome: o ? nomeDaVariavel(o.arquivo, o.linha) : 'x', funcao: f ? f.nome : '' };
  }

  const naParticao = (r, e) => e.at && r.t.files[e.at[0]] === PARTICAO;

  function aplica(r, estado, e) {
    const s = estado.slots;
    switch (e.type) {
      case 'op':
        estado.op = e; break;
      case 'cmp':
        estado.cmp++;
        // The scans as the code names them: the left one reads v[i] and steps on past it when
        // the pivot comes after it, the right one reads v[j − 1] and steps back onto it when the
        // pivot comes before it.
        if (estado.part && naParticao(r, e) && e.a < 0) {
          if (e.at[1] === VARREDURAS.esquerda) estado.part.i = e.sign > 0 ? e.b + 1 : e.b;
          else if (e.at[1] === VARREDURAS.direita) estado.part.j = e.sign < 0 ? e.b : e.b + 1;
        }
        break;
      case 'swap':
        [s[e.a], s[e.b]] = [s[e.b], s[e.a]];
        estado.trocas++;
        if (estado.part && naParticao(r, e) && e.at[1] === VARREDURAS.troca) { estado.part.i = e.a + 1; estado.part.j = e.b; }
        break;
      case 'take':
        estado.maos = [...estado.maos, maoDe(r, e, false)]; s[e.slot] = 0; estado.buraco = e.slot; estado.movs++; break;
      case 'hold':
        estado.maos = [...estado.maos, maoDe(r, e, true)]; estado.movs++; break;
      case 'put':
        estado.maos = estado.maos.slice(0, -1); s[e.slot] = e.id; estado.movs++;
        if (estado.buraco === e.slot) estado.buraco = -1;
        break;
      case 'put-copy':
        s[e.slot] = e.id; estado.movs++; break;
      case 'drop':
        estado.maos = estado.maos.slice(0, -1);
        if (estado.pivoSel === e.id) estado.pivoSel = 0;
        break;
      case 'move':
        s[e.to] = e.id; s[e.from] = 0; estado.buraco = e.from; estado.movs++; break;
      case 'copy':
        s[e.to] = e.id; estado.movs++; break;
      case 'free':
        s[e.slot] = 0; break;
      case 'in':
        s[e.slot] = e.id; estado.movs++; break;
      case 'out':
        estado.maos = estado.maos.slice(0, -1); estado.devolvido = e.id; break;
      case 'key':
        estado.chaves[e.id] = e.key; estado.key++; break;
      case 'enter':
        estado.pilha.push({ routine: e.routine, first: e.first, last: e.last }); break;
      case 'leave': {
        const saiu = estado.pilha.pop();
        if (saiu && saiu.routine === 'terminaComHeap') { estado.heap = null; estado.heapMax = 0; }
        if (saiu && (saiu.routine === 'selecionaLinear' || saiu.routine === 'encontraPivo') && estado.pivoSel
          && !estado.maos.some((m) => m.id === estado.pivoSel)) estado.pivoSel = 0;
        break;
      }
      case 'partition':
        estado.part = { first: e.first, last: e.last, pivo: s[e.pivot], i: e.first, j: e.last + 1 }; break;
      case 'partitioned':
        estado.particaoFeita = estado.part ? { first: estado.part.first, last: estado.part.last } : { first: e.j, last: e.i };
        estado.part = null; break;
      case 'pivot':
        estado.pivoSel = s[e.slot]; break;
      case 'build':
        estado.construcao = { first: e.first, last: e.last }; break;
      case 'heap':
        if (!estado.heap) estado.heapMax = e.last;
        estado.construcao = null;
        estado.heap = { first: e.first, last: e.last }; break;
      case 'candidates':
        estado.cand = { first: e.first, last: e.last }; break;
      default:
        break;
    }
    if (e.lost !== undefined) estado.perdidos = [...estado.perdidos, e.lost];
  }

  // What a trace needs to be played: its snapshots, its totals, the heights of its keys, the
  // subscripts of equal keys, its marks and its questions.
  function prepara(t) {
    const r = { t, passos: t.events.length };
    const estado = novoEstado(t);
    r.fotos = [copia(estado)];
    t.events.forEach((e, i) => {
      aplica(r, estado, e);
      if ((i + 1) % FOTO === 0) r.fotos.push(copia(estado));
    });
    r.total = estado;
    // Bars as tall as their key's rank among every key the run holds, so that keys at the ends of
    // int do not flatten the others.
    const valores = new Set(t.items.map((item) => item.key));
    for (const e of t.events) if (e.type === 'key') valores.add(e.key);
    const ordenados = [...valores].sort((a, b) => a - b);
    r.posto = new Map(ordenados.map((v, i) => [v, i]));
    r.postos = ordenados.length;
    // Equal keys told apart by the order the items came in.
    const porChave = new Map();
    r.subscrito = [''];
    for (const item of t.items) porChave.set(item.key, (porChave.get(item.key) || 0) + 1);
    const vistos = new Map();
    for (const item of t.items) {
      const quantos = porChave.get(item.key);
      const ordem = (vistos.get(item.key) || 0) + 1;
      vistos.set(item.key, ordem);
      r.subscrito[item.id] = quantos > 1 ? String(ordem).split('').map((d) => SUBSCRITOS[Number(d)]).join('') : '';
    }
    const metodo = metodoPorNome.get(t.method);
    r.mantemPermutacao = metodo ? metodo.keepsPermutation : true;
    r.usaSlot0 = metodo ? metodo.usesSlot0 : false;
    r.limite = t.method === 'heap' ? 0 : limiteInferior(t.n, t.k);
    r.marcos = {};
    for (const [nome, , e] of MARCOS) {
      r.marcos[nome] = [];
      t.events.forEach((ev, i) => { if (e(ev, i, t.events, t)) r.marcos[nome].push(i + 1); });
    }
    r.perguntas = perguntasDe(r);
    return r;
  }

  // The state after the first s events of r (s beyond the end: the end): from the state of the
  // step before it when that was the last asked for, as when stepping or playing, else from the
  // nearest copy before it.
  function estadoEm(r, s) {
    s = Math.max(0, Math.min(s, r.passos));
    const ultimo = r.ultimoEstado;
    let estado;
    if (ultimo && ultimo.s <= s && s - ultimo.s < s % FOTO + 1) {
      estado = copia(ultimo.estado);
      for (let i = ultimo.s; i < s; i++) aplica(r, estado, r.t.events[i]);
    } else {
      const base = Math.floor(s / FOTO);
      estado = copia(r.fotos[base]);
      for (let i = base * FOTO; i < s; i++) aplica(r, estado, r.t.events[i]);
    }
    r.ultimoEstado = { s, estado: copia(estado) };
    return estado;
  }

  function rotulo(r, estado, id) {
    if (id === 0) return '';
    return textoDaChave(estado.chaves[id]) + (r.subscrito[id] || '');
  }

  // ---------------------------------------------------------------- questions

  // The steps where the quiz stops: before some comparisons (which two slots), at the start of
  // each partition (where the pivot ends) and before each item leaves the heap (which one).
  function perguntasDe(r) {
    const perguntas = new Map();
    if (r.t.method === 'heap') return perguntas;
    const ev = r.t.events;
    let elegiveis = 0;
    ev.forEach((e, i) => {
      if (e.type === 'cmp' && e.a !== e.b && Math.max(e.a, e.b) >= 1) {
        if (elegiveis++ % 4 === 0 && !perguntas.has(i + 1)) {
          // With one operand in a variable, the question is which slot it meets.
          const mao = e.a < 0 ? e.x : e.b < 0 ? e.y : 0;
          const antes = mao ? estadoEm(r, i) : null;
          perguntas.set(i + 1, { tipo: 'comparacao', resposta: [e.a, e.b].filter((s) => s >= 0).sort((x, y) => x - y),
            mao: mao ? { chave: rotulo(r, antes, mao), variavel: variavel(antes.maos.slice().reverse().find((m) => m.id === mao)) } : null });
        }
      } else if (e.type === 'partition') {
        let fim = i + 1;
        while (fim < ev.length && ev[fim].type !== 'partitioned') fim++;
        if (fim < ev.length) {
          const antes = estadoEm(r, i + 1);
          const depois = estadoEm(r, fim + 1);
          const pivo = antes.part.pivo;
          if (!perguntas.has(i + 2)) perguntas.set(i + 2, { tipo: 'particao', pivo, faixa: [e.first, e.last],
            resposta: slotDe(depois, pivo), chave: rotulo(r, antes, pivo) });
        }
      } else if (e.type === 'swap' && ev[i + 1] && ev[i + 1].type === 'heap') {
        const antes = estadoEm(r, i);
        if (antes.heap && !perguntas.has(i + 1)) {
          perguntas.set(i + 1, { tipo: 'heap', resposta: antes.chaves[antes.slots[e.a]], faixa: [antes.heap.first, antes.heap.last] });
        }
      }
    });
    return perguntas;
  }

  // ---------------------------------------------------------------- narration

  // A range of slots said after a preposition: "os slots 3 a 9" (o), "nos slots 3 a 9" (em),
  // "dos slots 3 a 9" (de).
  const faixaDita = (a, b, preposicao = '') => {
    const [um, varios] = { '': ['o', 'os'], em: ['no', 'nos'], de: ['do', 'dos'] }[preposicao];
    return b < a ? 'nenhum slot' : a === b ? `${um} slot ${a}` : `${varios} slots ${a} a ${b}`;
  };

  // A variable of the code as the narration names it: "x de peneiraAbaixo".
  function variavel(m) { return m ? `${m.nome}${m.funcao ? ' de ' + m.funcao : ''}` : 'x'; }

  // Why the step happens, as the method's design says it, for the kinds of step that need it.
  function narra(r, s, antes, estado) {
    const t = r.t;
    if (s === 0) {
      if (t.method === 'heap') return `Início: ${t.n} chaves para o heap de mínimo.`;
      const atalho = t.method === 'tevosortParcial' && 2 * t.k >= t.n
        ? ` Como 2k = ${2 * t.k} ≥ n = ${t.n}, os candidatos seriam quase todos os itens: tevosortParcial vai direto para ordena sobre o vetor inteiro.` : '';
      return `Início: ${t.n} itens, k = ${t.k}.${atalho}`;
    }
    if (s > r.passos) return resumoFinal(r, estado);
    const i = s - 1;
    const e = t.events[i];
    const fim = s === r.passos ? ' ' + resumoFinal(r, estado) : '';
    const ch = (id) => rotulo(r, estado, id);
    const emMaos = antes.maos[antes.maos.length - 1];
    const perda = e.lost !== undefined ? ` O item ${ch(e.lost)} não está em nenhum outro slot nem em mãos: perdeu-se.` : '';
    const lugar = (slot, id, mao) => (slot >= 0 ? (slot === 0 ? 'v[0], a sentinela' : `slot ${slot}`) : `na variável ${variavel(mao || antes.maos.slice().reverse().find((m) => m.id === id))}`);
    let texto;
    switch (e.type) {
      case 'op':
        texto = t.method === 'heap'
          ? `Operação ${e.name}${e.args.length ? '(' + e.args.join(', ') + ')' : ''}${e.name === 'min' ? `: o menor está na raiz, slot 1, chave ${textoDaChave(e.args[0])}` : ''}.`
          : `Começa ${e.name} com n = ${t.n} e k = ${t.k}.`;
        break;
      case 'cmp': {
        const rel = e.sign < 0 ? '<' : e.sign > 0 ? '>' : '=';
        texto = `Compara ${ch(e.x)} (${lugar(e.a, e.x)}) com ${ch(e.y)} (${lugar(e.b, e.y)}): ${ch(e.x)} ${rel} ${ch(e.y)}.`;
        break;
      }
      case 'swap':
        if (t.events[i + 1] && t.events[i + 1].type === 'heap' && e.a === (antes.heap ? antes.heap.first : 1)) {
          texto = `A raiz, ${ch(antes.slots[e.a])}, ${antes.pilha.some((p) => p.routine === 'terminaComHeap') ? 'a maior do heap de máximo' : 'a menor do heap'}, troca de lugar com o último do heap, ${ch(antes.slots[e.b])} (slot ${e.b}).`;
        } else if (e.a === e.b) {
          texto = `Troca v[${e.a}] consigo mesmo: ${ch(antes.slots[e.a])} já é o menor e fica onde está.`;
        } else {
          texto = `Troca ${ch(antes.slots[e.a])} (slot ${e.a}) com ${ch(antes.slots[e.b])} (slot ${e.b}).`;
        }
        break;
      case 'take': {
        const m = estado.maos[estado.maos.length - 1];
        texto = `${ch(e.id)} sai do slot ${e.slot} para a variável ${variavel(m)}; o slot ${e.slot} fica vago.`;
        break;
      }
      case 'hold': {
        const m = estado.maos[estado.maos.length - 1];
        texto = estado.part && estado.part.pivo === e.id
          ? `A variável ${variavel(m)} guarda uma cópia do pivô ${ch(e.id)}, o item do meio (slot ${e.slot}); o item continua no slot e pode mudar de lugar nas trocas.`
          : t.method === 'insercaoParcial'
            ? `A variável ${variavel(m)} guarda uma cópia de ${ch(e.id)} (slot ${e.slot}): depois de v[k+1], o item entra por cópia e fica também no seu slot.`
            : `A variável ${variavel(m)} guarda uma cópia de ${ch(e.id)}, o pivô, que continua no slot ${e.slot}.`;
        break;
      }
      case 'put':
        texto = `${ch(e.id)} sai da variável ${variavel(emMaos)} para o slot ${e.slot}.`;
        break;
      case 'put-copy':
        texto = e.slot === 0 ? `v[0] recebe uma cópia de ${ch(e.id)}, que continua na variável ${variavel(emMaos)}: é a sentinela, que para a varredura sem testar o limite.`
          : `O slot ${e.slot} recebe uma cópia de ${ch(e.id)}, que continua na variável ${variavel(emMaos)}.`;
        break;
      case 'drop':
        texto = `A variável ${variavel(emMaos)} larga a cópia de ${ch(e.id)}; o item continua no slot ${slotDe(estado, e.id)}.`;
        break;
      case 'move':
        texto = `O slot ${e.to} recebe ${ch(e.id)}, que estava no slot ${e.from}; o slot ${e.from} fica vago.`;
        break;
      case 'copy':
        texto = e.to === 0 ? `v[0] recebe uma cópia de ${ch(e.id)}, que continua no slot ${e.from}: é a sentinela.`
          : `O slot ${e.to} recebe uma cópia de ${ch(e.id)}, que continua no slot ${e.from}.`;
        break;
      case 'free':
        texto = `O slot ${e.slot}, v[k+1], é liberado: o que sair de v[1..k] (ou o próprio ${ch(emMaos ? emMaos.id : 0)}, se não entrar) vai ser escrito ali, sobre ${ch(e.id)}.` +
          (e.lost === undefined ? ` ${ch(e.id)} continua no slot ${slotDe(estado, e.id)}.` : '');
        break;
      case 'in':
        texto = `${ch(e.id)} entra no heap, no slot ${e.slot}.`;
        break;
      case 'out':
        texto = `retiraMin devolve ${ch(e.id)}.`;
        break;
      case 'key':
        texto = e.key === INT_MAX
          ? 'insere põe o item novo no fim do heap com a maior chave de um int, 2147483647, para que diminuiChave o leve ao seu lugar.'
          : `A chave do item passa a ser ${textoDaChave(e.key)}.`;
        break;
      case 'enter':
        if (e.routine === 'terminaComHeap') texto = `O orçamento de trabalho acabou: terminaComHeap termina ${faixaDita(e.first, e.last)} com um heap de máximo dos k primeiros, e o pior caso fica garantido.`;
        else if (e.routine === 'selecionaLinear') texto = `O orçamento acabou: selecionaLinear (a mediana das medianas) seleciona ${faixaDita(e.first, e.last, 'em')}, com garantia.`;
        else if (e.routine === 'encontraPivo') {
          const alvo = t.method === 'tevosortParcial' ? t.k : e.last;
          texto = `encontraPivo procura, entre ${faixaDita(e.first, e.last)}, o item que uma ordenação completa deixaria no slot ${alvo}: o ${alvo - e.first + 1}º menor, que vai ser o novo pivô; os que vêm depois dele não podem estar entre os k menores.`;
        } else if (t.method === 'tevosortParcial' && 2 * t.k >= t.n && antes.pilha.length === 0) {
          texto = `Como 2k ≥ n, tevosortParcial é ordena sobre o vetor inteiro: ordena começa ${faixaDita(e.first, e.last, 'em')}.`;
        } else texto = `${e.routine} começa ${faixaDita(e.first, e.last, 'em')}.`;
        break;
      case 'leave':
        texto = `${e.routine} termina.`;
        break;
      case 'partition':
        texto = `Partição ${faixaDita(e.first, e.last, 'de')} em torno do pivô ${ch(estado.part.pivo)}, o item do meio (slot ${e.pivot}); i começa no slot ${e.first} e j um além do último, no ${e.last + 1}.`;
        break;
      case 'partitioned': {
        const f = estado.particaoFeita;
        const esquerda = e.j >= f.first ? `a parte esquerda, ${faixaDita(f.first, e.j)}, não tem nada maior que o pivô` : 'a parte esquerda ficou vazia';
        const direita = e.i <= f.last ? `a direita, ${faixaDita(e.i, f.last)}, nada menor` : 'a direita ficou vazia';
        const meio = e.i === e.j + 2 ? `; o slot ${e.j + 1}, entre elas, tem um item igual ao pivô e já está no lugar` : '';
        texto = `A partição terminou com i = ${e.i} e j = ${e.j + 1}: ${esquerda}; ${direita}${meio}.`;
        break;
      }
      case 'pivot':
        texto = `O pivô da seleção, ${ch(estado.slots[e.slot])}, está agora no slot ${e.slot}.`;
        break;
      case 'build':
        texto = `Vai construir um heap${antes.pilha.some((p) => p.routine === 'terminaComHeap') ? ' de máximo' : ' de mínimo'} ${faixaDita(e.first, e.last, 'em')}: de baixo para cima, cada nó com filhos desce até ficar acima deles.`;
        break;
      case 'heap':
        if (antes.heap && e.last < antes.heap.last) texto = `O heap encolhe para ${faixaDita(e.first, e.last)}: ${ch(estado.slots[e.last + 1])} fica fora dele, no slot ${e.last + 1}.`;
        else texto = `O heap${antes.pilha.some((p) => p.routine === 'terminaComHeap') ? ' de máximo' : ''} está pronto ${faixaDita(e.first, e.last, 'em')}: nenhum item vem antes do seu pai.`;
        break;
      case 'candidates':
        texto = `Os candidatos aos k menores ocupam agora ${faixaDita(e.first, e.last)}.`;
        break;
      default:
        texto = e.type;
    }
    return texto + perda + fim;
  }

  function resumoFinal(r, estado) {
    const t = r.t;
    const partes = [`Fim: ${estado.cmp} comparações, ${estado.trocas} trocas e ${estado.movs} outros movimentos.`];
    if (t.method === 'heap') {
      if (estado.devolvido) partes.push(`retiraMin devolveu ${rotulo(r, estado, estado.devolvido)}; o heap ficou com ${estado.slots.filter((id, s) => s >= 1 && id !== 0).length} itens.`);
      return partes.join(' ');
    }
    const [a, b] = t.region;
    const chaves = [];
    for (let s = a; s <= b; s++) chaves.push(rotulo(r, estado, estado.slots[s]));
    if (metodoPorNome.get(t.method) && metodoPorNome.get(t.method).atEnd) chaves.reverse();
    partes.push(`Os ${t.k} menores, ${chaves.join(', ')}, estão ${metodoPorNome.get(t.method) && metodoPorNome.get(t.method).atEnd ? `nos slots ${b} a ${a}, o menor no fim` : `nos slots ${a} a ${b}, em ordem`}.`);
    partes.push(`O limite inferior no pior caso é ${r.limite}.`);
    if (estado.perdidos.length) partes.push(`Perderam-se ${estado.perdidos.map((id) => rotulo(r, estado, id)).join(', ')}.`);
    return partes.join(' ');
  }

  // ---------------------------------------------------------------- drawing

  function criaDefinicoes() {
    const svg = elemento('svg', { width: 0, height: 0, 'aria-hidden': 'true', focusable: 'false',
      style: 'position:absolute' }, document.body, true);
    const defs = elemento('defs', {}, svg, true);
    const padrao = (id, cor, desenho) => {
      const p = elemento('pattern', { id, width: 6, height: 6, patternUnits: 'userSpaceOnUse' }, defs, true);
      elemento('rect', { width: 6, height: 6, fill: cor }, p, true);
      desenho(p);
    };
    padrao('padrao-movido', '#1b5e20', (p) => {
      elemento('path', { d: 'M-1,1 l2,-2 M0,6 l6,-6 M5,7 l2,-2', stroke: '#fff', 'stroke-width': 1.6, opacity: 0.7 }, p, true);
    });
    padrao('padrao-fora', '#6f8593', (p) => {
      elemento('circle', { cx: 3, cy: 3, r: 1.2, fill: '#fff' }, p, true);
    });
    padrao('padrao-perdido', '#000', (p) => {
      elemento('rect', { width: 3, height: 3, fill: '#fff' }, p, true);
      elemento('rect', { x: 3, y: 3, width: 3, height: 3, fill: '#fff' }, p, true);
    });
  }

  function criaLegenda() {
    const lista = $('itens-da-legenda');
    for (const [estado, , texto] of ESTADOS) {
      const li = elemento('li', {}, lista);
      const svg = elemento('svg', { width: 18, height: 18, 'aria-hidden': 'true', focusable: 'false' }, li, true);
      if (estado === 'faixa') {
        elemento('rect', { class: 'faixa', width: 18, height: 18 }, svg, true);
      } else if (estado === 'resultado') {
        elemento('rect', { class: 'resultado', y: 12, width: 18, height: 4 }, svg, true);
      } else {
        const g = elemento('g', { class: 'slot ' + estado }, svg, true);
        elemento('rect', { class: 'barra', x: 3, y: 2, width: 12, height: 14 }, g, true);
      }
      elemento('span', {}, li).textContent = texto;
    }
    const li = elemento('li', {}, lista);
    li.textContent = 'i e j: as varreduras da partição, como o código as chama (a da direita lê v[j − 1]); | tracejada: a fronteira do heap; no heap, o nó vago da peneira tem contorno tracejado';
  }

  function criaVista(r, pai, seis) {
    const t = r.t;
    const ultimo = t.initial.length - 1;
    const primeiroSlot = r.usaSlot0 ? 0 : 1;
    const secao = elemento('section', { class: 'vista', 'data-method': t.method, 'data-metodo': t.method,
      'aria-labelledby': 'titulo-' + t.method }, pai);
    const h2 = elemento('h2', { id: 'titulo-' + t.method }, secao);
    h2.textContent = t.method + (t.method === 'heap' ? ' (heap de mínimo)' : ` (n = ${t.n}, k = ${t.k})`);
    const estadoTexto = elemento('span', { class: 'estado' }, h2);
    const contadores = elemento('p', { class: 'contadores' }, secao);
    const pilha = elemento('p', { class: 'pilha' }, secao);
    const estrutura = elemento('p', { class: 'estrutura' }, secao);
    const linha = elemento('div', { class: 'linha-da-vista' }, secao);
    const maos = elemento('div', { class: 'maos' }, linha);
    const desenho = elemento('div', { class: 'desenho' }, linha);
    const caixaDaArvore = t.heap || r.fotos.some((f) => f.heapMax > 0) || r.t.events.some((e) => e.type === 'build')
      ? elemento('div', { class: 'caixa-da-arvore' }, linha) : null;
    const narracaoDaVista = seis ? elemento('p', { class: 'narracao-da-vista' }, secao) : null;
    const detalhes = elemento('details', { class: 'texto' }, secao);
    elemento('summary', {}, detalhes).textContent = 'O vetor em texto (slot: chave, e o que acontece com ele)';
    const lista = elemento('p', { class: 'lista-do-vetor' }, detalhes);

    let barras = [];
    let geo = null;
    let camadas = null;
    let arvore = null;
    let lupa = null;
    let alturaDasBarras = seis ? 80 : 150;

    // Lays the bars out for the width the view has now: labels upright when they fit, turned
    // when a bar is only as wide as a line of text, one in every few when even that does not fit.
    function monta() {
      desenho.innerHTML = '';
      const largura = Math.max(120, Math.floor(desenho.clientWidth || 600));
      const quantos = ultimo - primeiroSlot + 1;
      const w = largura / quantos;
      const fonte = seis ? 10 : 12;
      const maisLonga = Math.max(3, ...t.items.map((item) => textoDaChave(item.key).length + (r.subscrito[item.id] ? 1 : 0)));
      const larguraDoTexto = (c) => c * fonte * 0.66 + 2;
      const emPe = larguraDoTexto(maisLonga) <= w;
      const passoRotulo = emPe ? 1 : Math.ceil((fonte + 2) / w);
      const topo = emPe ? fonte + 4 : larguraDoTexto(maisLonga) + 4;
      const altura = alturaDasBarras;
      const base = topo + altura;
      const linhaI = base + fonte + 4;
      const linhaJ = linhaI;
      const linhaP = linhaI + fonte + 2;
      const linhaNumeros = linhaP + fonte + 4;
      const linhaFaixa = linhaNumeros + fonte + 4;
      const total = linhaFaixa + 4;
      const passoNumero = Math.max(1, Math.ceil(larguraDoTexto(String(ultimo).length) / w));
      const x = (slot) => (slot - primeiroSlot) * w;
      geo = { w, x, fonte, emPe, passoRotulo, topo, altura, base, linhaI, linhaJ, linhaP, linhaNumeros, linhaFaixa, largura };
      const svg = elemento('svg', { class: 'barras', width: largura, height: total, role: 'img',
        'aria-label': `Vetor de ${t.method}: uma barra por slot, de ${primeiroSlot} a ${ultimo}, tanto mais alta quanto maior a chave` }, desenho, true);
      camadas = {
        faixa: elemento('rect', { class: 'faixa', y: 0, height: base + 1, width: 0 }, svg, true),
        resultado: elemento('g', {}, svg, true),
        fronteira: elemento('line', { class: 'fronteira', y1: topo - 2, y2: base + 2, visibility: 'hidden' }, svg, true),
        barras: elemento('g', {}, svg, true),
        i: elemento('text', { class: 'marcador', 'font-size': fonte, 'text-anchor': 'middle', y: linhaI }, svg, true),
        j: elemento('text', { class: 'marcador', 'font-size': fonte, 'text-anchor': 'middle', y: linhaJ }, svg, true),
        p: elemento('text', { class: 'marcador', 'font-size': fonte, 'text-anchor': 'middle', y: linhaP }, svg, true),
        rotuloFaixa: elemento('text', { class: 'rotulo-faixa', 'font-size': fonte, y: linhaFaixa }, svg, true),
      };
      if (t.region) {
        const [e, d] = t.region;
        elemento('rect', { class: 'resultado', x: x(e), y: base + 1, width: (d - e + 1) * w, height: 3 }, camadas.resultado, true);
      }
      barras = [];
      let direitaDoNumero = -Infinity;
      for (let s = primeiroSlot; s <= ultimo; s++) {
        const g = elemento('g', { class: 'slot', 'data-slot': s }, camadas.barras, true);
        const barra = elemento('rect', { class: 'barra', x: x(s) + (w >= 4 ? 0.5 : 0), width: Math.max(0.8, w - (w >= 4 ? 1 : 0)) }, g, true);
        let chave = null;
        if ((s - primeiroSlot) % passoRotulo === 0) {
          chave = elemento('text', { class: 'chave', 'font-size': fonte,
            'text-anchor': emPe ? 'middle' : 'start' }, g, true);
        }
        // A slot number where it fits whole after the one before it.
        const tw = larguraDoTexto(String(s).length);
        const centro = Math.min(Math.max(x(s) + w / 2, tw / 2), largura - tw / 2);
        if ((s - primeiroSlot) % passoNumero === 0 && centro - tw / 2 >= direitaDoNumero) {
          elemento('text', { class: 'numero', x: centro, y: linhaNumeros, 'font-size': fonte,
            'text-anchor': 'middle' }, g, true).textContent = s;
          direitaDoNumero = centro + tw / 2;
        }
        barras.push({ g, barra, chave, slot: s });
      }
      lupa = w < LARGURA_DA_LUPA && !seis ? criaLupa(desenho, largura) : null;
      arvore = caixaDaArvore ? criaArvore(caixaDaArvore, r, seis) : null;
    }

    function alturaDa(chave) {
      const p = r.posto.get(chave) || 0;
      return 4 + (r.postos > 1 ? p / (r.postos - 1) : 1) * (geo.altura - 4);
    }

    function faixaAtiva(estado) {
      if (estado.part) return ['partição', estado.part];
      const topo = estado.pilha[estado.pilha.length - 1];
      if (topo) return [topo.routine, topo];
      if (estado.construcao) return ['construção do heap', estado.construcao];
      if (estado.heap) return ['heap', estado.heap];
      if (estado.cand) return ['candidatos', estado.cand];
      return null;
    }

    // The heap the tree draws: the one under construction or in place, or the heap session's
    // occupied slots.
    function heapDe(estado) {
      if (estado.construcao) return estado.construcao;
      if (estado.heap) return estado.heap;
      if (t.method === 'heap') {
        let d = 0;
        for (let s = 1; s < estado.slots.length; s++) if (estado.slots[s] !== 0 || s === estado.buraco) d = s;
        return d > 0 ? { first: 1, last: d } : null;
      }
      return null;
    }

    function estadosDoSlot(estado, slot, atual, terminou, contagem) {
      const id = estado.slots[slot];
      const estados = [];
      if (terminou) {
        if (t.region && slot >= t.region[0] && slot <= t.region[1]) estados.push('resultado');
        if (!r.mantemPermutacao && slot >= 1 && id !== 0 && contagem.get(id) > 1) estados.push('perdido');
        return estados;
      }
      if (atual && atual.type === 'cmp' && (atual.a === slot || atual.b === slot)) estados.push('comparado');
      const escritos = atual ? [atual.slot, atual.to, atual.type === 'swap' ? atual.a : undefined, atual.type === 'swap' ? atual.b : undefined] : [];
      if (atual && ['swap', 'put', 'put-copy', 'move', 'copy', 'in'].includes(atual.type) && escritos.includes(slot)) estados.push('movido');
      if (id !== 0 && estado.maos.some((m) => m.id === id)) estados.push('em-maos');
      if (id === 0 && slot === estado.buraco) estados.push('buraco');
      const pivo = estado.part ? estado.part.pivo : estado.pivoSel;
      if (pivo !== 0 && id === pivo) estados.push('pivo');
      const ativa = faixaAtiva(estado);
      if (ativa && slot >= ativa[1].first && slot <= ativa[1].last) estados.push('faixa');
      if (t.region && slot >= t.region[0] && slot <= t.region[1]) estados.push('resultado');
      if (estado.heap && t.method !== 'heap' && slot > estado.heap.last && slot <= estado.heapMax) estados.push('fora-do-heap');
      if (!r.mantemPermutacao && slot >= 1 && id !== 0 && contagem.get(id) > 1) estados.push('perdido');
      return estados;
    }

    function mostra(s) {
      const estado = estadoEm(r, s);
      const antes = s > 0 ? estadoEm(r, s - 1) : estado;
      const terminou = s >= r.passos;
      const atual = s > 0 && s <= r.passos ? t.events[s - 1] : null;
      const evento = terminou ? null : atual;
      const contagem = new Map();
      for (let slot = 1; slot <= ultimo; slot++) {
        const id = estado.slots[slot];
        if (id !== 0) contagem.set(id, (contagem.get(id) || 0) + 1);
      }
      const textos = [];
      for (const b of barras) {
        const { g, barra, chave, slot } = b;
        const id = estado.slots[slot];
        const estados = estadosDoSlot(estado, slot, evento, terminou, contagem);
        const listaDeEstados = estados.join(' ');
        if (slot >= 1 || id !== 0) {
          const palavras = estados.map((x) => PALAVRA.get(x)).filter((x) => x !== 'resultado' || terminou);
          textos.push(`${slot}: ${id === 0 ? (slot === estado.buraco ? 'vago' : 'vazio') : rotulo(r, estado, id)}${palavras.length ? ' (' + palavras.join(', ') + ')' : ''}`);
        }
        // Only the bars whose item, key or states changed are drawn again.
        const desenhado = `${id}:${estado.chaves[id]}:${listaDeEstados}`;
        if (b.desenhado === desenhado) continue;
        b.desenhado = desenhado;
        if (g.getAttribute('data-estado') !== listaDeEstados) g.setAttribute('data-estado', listaDeEstados);
        const chaveTexto = id === 0 ? '' : String(estado.chaves[id]);
        if (g.getAttribute('data-chave') !== chaveTexto) g.setAttribute('data-chave', chaveTexto);
        g.setAttribute('class', 'slot ' + listaDeEstados + (id === 0 ? ' vazio' : '') + (slot === 0 && id !== 0 ? ' sentinela' : ''));
        const h = id === 0 ? geo.altura : alturaDa(estado.chaves[id]);
        barra.setAttribute('y', geo.base - h);
        barra.setAttribute('height', h);
        if (chave) {
          chave.textContent = rotulo(r, estado, id);
          const x = geo.x(slot) + geo.w / 2;
          if (geo.emPe) {
            chave.setAttribute('x', x);
            chave.setAttribute('y', geo.base - h - 3);
          } else {
            chave.setAttribute('transform', `translate(${x + geo.fonte * 0.35},${geo.base - h - 3}) rotate(-90)`);
          }
        }
      }
      lista.textContent = textos.join('; ') + '.';

      // The active range, its bounds, the scans, the pivot and the heap's boundary.
      const ativa = terminou ? null : faixaAtiva(estado);
      if (ativa) {
        const [nome, f] = ativa;
        camadas.faixa.setAttribute('x', geo.x(f.first));
        camadas.faixa.setAttribute('width', Math.max(0, (f.last - f.first + 1) * geo.w));
        const texto = `${nome} ${f.first}..${f.last}`;
        const meio = geo.x(f.first) + (f.last - f.first + 1) / 2 * geo.w;
        const metade = texto.length * geo.fonte * 0.31;
        camadas.rotuloFaixa.textContent = texto;
        camadas.rotuloFaixa.setAttribute('x', Math.min(Math.max(meio - metade, 0), geo.largura - 2 * metade));
      } else {
        camadas.faixa.setAttribute('width', 0);
        camadas.rotuloFaixa.textContent = '';
      }
      const marca = (el, slot, texto) => {
        if (slot === null || slot < primeiroSlot || slot > ultimo + 1) { el.textContent = ''; return; }
        el.textContent = texto;
        el.setAttribute('x', Math.min(geo.x(slot) + geo.w / 2, geo.largura - geo.fonte / 2));
      };
      if (!terminou && estado.part) {
        marca(camadas.i, estado.part.i, 'i');
        marca(camadas.j, estado.part.j, estado.part.j === estado.part.i ? 'i j' : 'j');
        if (estado.part.j === estado.part.i) marca(camadas.i, null);
      } else if (atual && atual.type === 'partitioned' && !terminou) {
        marca(camadas.i, atual.i, 'i');
        marca(camadas.j, atual.j + 1, atual.j + 1 === atual.i ? 'i j' : 'j');
        if (atual.j + 1 === atual.i) marca(camadas.i, null);
      } else {
        marca(camadas.i, null); marca(camadas.j, null);
      }
      const pivo = terminou ? 0 : (estado.part ? estado.part.pivo : estado.pivoSel);
      const slotDoPivo = pivo !== 0 ? slotDe(estado, pivo) : -1;
      marca(camadas.p, slotDoPivo >= 0 ? slotDoPivo : null, 'P');
      if (!terminou && estado.heap && t.method !== 'heap') {
        const x = geo.x(estado.heap.last + 1);
        camadas.fronteira.setAttribute('x1', x);
        camadas.fronteira.setAttribute('x2', x);
        camadas.fronteira.setAttribute('visibility', 'visible');
      } else {
        camadas.fronteira.setAttribute('visibility', 'hidden');
      }

      // The variables of the code that hold items, one box each, the one taken last last; the
      // item retiraMin handed back stays in a box of its own.
      maos.innerHTML = '';
      const caixas = estado.maos.map((m) => ({ m, titulo: `${variavel(m)}${m.copia ? ' (cópia)' : ''}` }));
      if (estado.devolvido) caixas.push({ m: { id: estado.devolvido }, titulo: 'devolvido por retiraMin', classe: 'devolvido' });
      if (caixas.length === 0) caixas.push({ m: { id: 0 }, titulo: 'nada em mãos' });
      for (const { m, titulo, classe } of caixas) {
        const caixa = elemento('div', { class: 'mao' + (m.id !== 0 ? ' cheia' : '') + (classe ? ' ' + classe : ''),
          'data-papel': 'em-maos', 'data-chave': m.id !== 0 ? String(estado.chaves[m.id]) : '', 'data-item': m.id }, maos);
        elemento('span', { class: 'nome' }, caixa).textContent = titulo;
        elemento('span', { class: 'chave' }, caixa).textContent = m.id !== 0 ? rotulo(r, estado, m.id) : '—';
      }
      maos.setAttribute('aria-label', caixas.map((c) => `${c.titulo}: ${c.m.id !== 0 ? rotulo(r, estado, c.m.id) : 'nada'}`).join('; '));

      const heap = heapDe(estado);
      if (arvore) arvore(estado, terminou && t.method !== 'heap' ? null : heap, evento, terminou);
      if (lupa) lupa(estado, evento, ativa, estadosDoSlot, contagem, terminou);

      const partes = [`Comparações: ${estado.cmp} de ${r.total.cmp}`, `Trocas: ${estado.trocas}`, `Outros movimentos: ${estado.movs}`];
      if (t.method !== 'heap') partes.push(`Limite inferior (pior caso): ${r.limite}`);
      if (estado.op && t.method === 'heap') partes.push('Operação: ' + estado.op.name + (estado.op.args.length ? '(' + estado.op.args.join(', ') + ')' : ''));
      contadores.textContent = partes.join(' · ');

      const rotinas = estado.pilha.map((p) => `${p.routine} ${p.first}..${p.last}`);
      if (estado.part) rotinas.push(`partição ${estado.part.first}..${estado.part.last}`);
      pilha.innerHTML = '';
      if (rotinas.length && !terminou) {
        pilha.append('Chamadas: ');
        const ol = elemento('ol', {}, pilha);
        rotinas.forEach((p, i) => { elemento('li', {}, ol).textContent = (i > 0 ? ' › ' : '') + p; });
      }
      const notas = [];
      if (!terminou && estado.part) notas.push(`pivô ${rotulo(r, estado, estado.part.pivo)}, i = ${estado.part.i}, j = ${estado.part.j}`);
      if (!terminou && estado.construcao) notas.push(`heap em construção nos slots ${estado.construcao.first}..${estado.construcao.last}`);
      if (!terminou && estado.heap) notas.push(`heap${estado.pilha.some((p) => p.routine === 'terminaComHeap') ? ' de máximo' : ''} nos slots ${estado.heap.first}..${estado.heap.last}` + (estado.heapMax > estado.heap.last ? `, já extraídos ${estado.heap.last + 1}..${estado.heapMax}` : ''));
      if (!terminou && estado.cand) notas.push(`candidatos ${estado.cand.first}..${estado.cand.last}`);
      if (!r.mantemPermutacao) {
        const duplicados = [...contagem].filter(([, n]) => n > 1).map(([id]) => rotulo(r, estado, id));
        if (duplicados.length) notas.push('em dois slots: ' + duplicados.join(', '));
      }
      if (estado.perdidos.length) notas.push('perdidos: ' + estado.perdidos.map((id) => rotulo(r, estado, id)).join(', '));
      estrutura.textContent = notas.join('; ');
      estrutura.title = estrutura.textContent;
      pilha.title = pilha.textContent;
      estrutura.setAttribute('data-perdidos', estado.perdidos.map((id) => estado.chaves[id]).join(','));
      secao.classList.toggle('perdeu', !!(atual && atual.lost !== undefined && !terminou));

      secao.classList.toggle('terminado', terminou);
      secao.setAttribute('data-step', Math.min(s, r.passos));
      secao.setAttribute('data-done', terminou ? 'true' : 'false');
      estadoTexto.textContent = terminou ? `terminou: ${r.total.cmp} comparações` : '';
      const linhaNarrada = narra(r, Math.min(s, r.passos + 1), antes, estado);
      if (narracaoDaVista) narracaoDaVista.textContent = terminou && s > r.passos ? '' : linhaNarrada;
      return { linha: linhaNarrada, estado, evento: atual };
    }

    // The height the bars may take so that the controls and the whole drawing fit the window
    // together: measured, then shrunk by what overflows.
    function ajusta(folga) {
      if (seis) return;
      const antes = alturaDasBarras;
      alturaDasBarras = Math.max(48, Math.min(160, alturaDasBarras - folga));
      if (alturaDasBarras !== antes) { monta(); mostra(passoAtual); }
    }

    monta();
    return { mostra, secao, estadoTexto, r, monta, ajusta, linha, desenho, retoma() { alturaDasBarras = seis ? 80 : 150; } };
  }

  // A zoom on the slots at work when the bars are too thin to read: the event's slots, else the
  // active range, about as many slots as fit with their keys upright.
  function criaLupa(pai, largura) {
    const fonte = 11;
    const cabe = Math.max(8, Math.min(30, Math.floor(largura / 34)));
    const w = largura / cabe;
    const altura = 46;
    const svg = elemento('svg', { class: 'lupa', width: largura, height: altura + 2 * fonte + 10, role: 'img' }, pai, true);
    const titulo = elemento('text', { class: 'rotulo-faixa', x: 2, y: fonte, 'font-size': fonte }, svg, true);
    const grupos = [];
    for (let i = 0; i < cabe; i++) {
      const g = elemento('g', { class: 'slot' }, svg, true);
      const barra = elemento('rect', { class: 'barra', x: i * w + 1, width: w - 2 }, g, true);
      const chave = elemento('text', { class: 'chave', x: (i + 0.5) * w, 'font-size': fonte, 'text-anchor': 'middle' }, g, true);
      const numero = elemento('text', { class: 'numero', x: (i + 0.5) * w, y: altura + 2 * fonte + 8, 'font-size': fonte, 'text-anchor': 'middle' }, g, true);
      grupos.push({ g, barra, chave, numero });
    }
    // The slots the lupa shows: around the event's one or two slots (two windows when they stand
    // far apart), else from the start of the active range.
    const janela = (centro, tamanho, ultimo) => {
      const inicio = Math.max(1, Math.min(ultimo - tamanho + 1, centro - Math.floor(tamanho / 2)));
      return Array.from({ length: Math.min(tamanho, ultimo) }, (_, i) => inicio + i);
    };
    return function (estado, evento, ativa, estadosDoSlot, contagem, terminou) {
      const ultimo = estado.slots.length - 1;
      const alvos = evento ? [evento.a, evento.b, evento.slot, evento.to, evento.from].filter((s) => typeof s === 'number' && s >= 1) : [];
      const [p, q] = [Math.min(...alvos), Math.max(...alvos)];
      let slots;
      if (alvos.length === 0) slots = janela(ativa ? ativa[1].first + Math.floor(cabe / 2) : 1, cabe, ultimo);
      else if (q - p < cabe - 2) slots = janela(Math.round((p + q) / 2), cabe, ultimo);
      else {
        const a = janela(p, Math.floor((cabe - 1) / 2), ultimo);
        const b = janela(q, Math.floor((cabe - 1) / 2), ultimo).filter((s) => s > a[a.length - 1]);
        slots = [...a, 0, ...b];
      }
      const partes = [];
      for (let i = 0; i < slots.length; i++) {
        if (slots[i] === 0) continue;
        if (i === 0 || slots[i - 1] === 0) partes.push([slots[i], slots[i]]);
        partes[partes.length - 1][1] = slots[i];
      }
      titulo.textContent = 'Lupa: ' + partes.map(([a, b]) => `slots ${a} a ${b}`).join(' e ');
      svg.setAttribute('aria-label', titulo.textContent);
      grupos.forEach(({ g, barra, chave, numero }, i) => {
        const slot = i < slots.length ? slots[i] : ultimo + 1;
        if (slot === 0) { g.setAttribute('visibility', 'hidden'); return; }
        if (slot > ultimo) { g.setAttribute('visibility', 'hidden'); return; }
        g.setAttribute('visibility', 'visible');
        const id = estado.slots[slot];
        const estados = estadosDoSlot(estado, slot, evento, terminou, contagem);
        g.setAttribute('class', 'slot ' + estados.join(' ') + (id === 0 ? ' vazio' : ''));
        g.setAttribute('data-slot', slot);
        barra.setAttribute('y', fonte + 6);
        barra.setAttribute('height', altura - 4);
        chave.setAttribute('y', fonte + 6 + altura / 2);
        chave.textContent = id === 0 ? '' : textoDaChave(estado.chaves[id]);
        numero.textContent = slot;
      });
    };
  }

  // The heap as a tree of the slots it holds now: the i-th node's children are the 2i-th and the
  // (2i + 1)-th. Up to NIVEIS_DA_ARVORE levels are drawn, each node labelled; below them, a line
  // says how many more there are.
  function criaArvore(pai, r, seis) {
    pai.innerHTML = '';
    const largura = Math.max(120, Math.floor(pai.clientWidth || 600));
    const svg = elemento('svg', { class: 'arvore', width: largura, height: 10, role: 'img',
      'aria-label': 'O heap como árvore' }, pai, true);
    const resumo = elemento('p', { class: 'resumo-da-arvore' }, pai);
    let desenhado = '';
    let nos = new Map();
    return function (estado, heap, evento, terminou) {
      const chaveDoDesenho = heap ? heap.first + ':' + heap.last : '';
      if (chaveDoDesenho !== desenhado) {
        desenhado = chaveDoDesenho;
        svg.innerHTML = '';
        nos = new Map();
        if (!heap || heap.last < heap.first) { svg.setAttribute('height', 10); resumo.textContent = ''; return; }
        const tamanho = heap.last - heap.first + 1;
        const niveis = Math.floor(Math.log2(tamanho)) + 1;
        const desenhar = Math.min(niveis, NIVEIS_DA_ARVORE);
        const visiveis = Math.min(tamanho, Math.pow(2, desenhar) - 1);
        const folhas = Math.pow(2, desenhar - 1);
        const raio = Math.max(8, Math.min(seis ? 11 : 15, largura / folhas / 2 - 1));
        const passoY = Math.max(24, raio * 2 + 8);
        svg.setAttribute('height', desenhar * passoY + 6);
        const posicao = (i) => {
          const nivel = Math.floor(Math.log2(i));
          const j = i - Math.pow(2, nivel);
          return [(j + 0.5) * largura / Math.pow(2, nivel), nivel * passoY + raio + 3];
        };
        for (let i = 2; i <= visiveis; i++) {
          const [x1, y1] = posicao(Math.floor(i / 2));
          const [x2, y2] = posicao(i);
          elemento('line', { x1, y1, x2, y2 }, svg, true);
        }
        for (let i = 1; i <= visiveis; i++) {
          const [x, y] = posicao(i);
          const slot = heap.first + i - 1;
          const g = elemento('g', { class: 'no', 'data-slot': slot }, svg, true);
          elemento('circle', { cx: x, cy: y, r: raio }, g, true);
          const texto = elemento('text', { x, y: y + 4, 'text-anchor': 'middle', 'font-size': Math.max(8, Math.min(12, raio - 1)) }, g, true);
          nos.set(slot, { g, texto });
        }
        resumo.textContent = visiveis < tamanho
          ? `A árvore mostra os ${desenhar} primeiros níveis (${visiveis} nós); há mais ${tamanho - visiveis} nós em ${niveis - desenhar} níveis abaixo, que as barras mostram.` : '';
      }
      const escritos = evento ? [evento.slot, evento.to, evento.type === 'swap' ? evento.a : undefined, evento.type === 'swap' ? evento.b : undefined] : [];
      const rotulos = [];
      for (const [slot, { g, texto }] of nos) {
        const id = estado.slots[slot];
        const chave = id === 0 ? '' : String(estado.chaves[id]);
        const marcas = [];
        if (!terminou && evento && evento.type === 'cmp' && (evento.a === slot || evento.b === slot)) marcas.push('comparado');
        if (!terminou && evento && ['swap', 'put', 'move', 'in'].includes(evento.type) && escritos.includes(slot)) marcas.push('movido');
        if (!terminou && id === 0 && slot === estado.buraco) marcas.push('buraco');
        g.setAttribute('data-chave', chave);
        g.setAttribute('data-estado', marcas.join(' '));
        g.setAttribute('class', 'no ' + marcas.join(' '));
        texto.textContent = id === 0 ? '' : rotulo(r, estado, id);
        rotulos.push(id === 0 ? `${slot}: vago` : `${slot}: ${rotulo(r, estado, id)}`);
      }
      const tipo = estado.pilha.some((p) => p.routine === 'terminaComHeap') ? 'de máximo' : 'de mínimo';
      svg.setAttribute('aria-label', heap ? `O heap ${tipo}${estado.construcao ? ', em construção,' : ''} como árvore, nos slots ${heap.first} a ${heap.last}: ${rotulos.join(', ')}` : 'O heap como árvore');
    };
  }

  // ---------------------------------------------------------------- the code beside the run

  let arquivoMostrado = null;
  let acesasMostradas = '';

  function mostraCodigo(r, s) {
    const painel = $('fonte');
    if (Object.keys(fontes).length === 0) { painel.textContent = 'Esta página não traz o código.'; return; }
    // The step's line, or the last one told before it (an operation mark has none).
    let o = null;
    let tipo = '';
    for (let i = Math.min(s, r.passos) - 1; i >= 0 && !o; i--) { o = origemDe(r.t, r.t.events[i]); tipo = r.t.events[i].type; }
    for (let i = 0; i < r.passos && !o; i++) { o = origemDe(r.t, r.t.events[i]); tipo = ''; }
    if (!o || !linhasDe[o.arquivo]) return;
    if (o.arquivo !== arquivoMostrado) {
      painel.innerHTML = '';
      linhasDe[o.arquivo].forEach((linha, n) => {
        const el = elemento('span', { class: 'linha', 'data-linha': n + 1 }, painel);
        el.textContent = linha === '' ? ' ' : linha;
      });
      arquivoMostrado = o.arquivo;
      acesasMostradas = '';
    }
    const acesas = linhasDoPasso(o.arquivo, o.linha, tipo);
    const chave = acesas.join(',');
    if (chave === acesasMostradas) return;
    acesasMostradas = chave;
    const linhas = painel.children;
    for (const el of painel.querySelectorAll('.atual')) el.classList.remove('atual');
    for (const i of acesas) if (linhas[i]) linhas[i].classList.add('atual');
    const primeira = linhas[acesas[0]];
    if (primeira) {
      const topo = primeira.offsetTop - painel.offsetTop;
      if (topo < painel.scrollTop || topo > painel.scrollTop + painel.clientHeight - 3 * primeira.offsetHeight) {
        painel.scrollTop = Math.max(0, topo - painel.clientHeight / 3);
      }
    }
    const f = funcaoEm(o.arquivo, o.linha);
    $('funcao-atual').textContent = `${o.arquivo}, linha ${o.linha}${f ? ', na função ' + f.nome : ''} (destacada)`;
    painel.setAttribute('aria-label', `Código-fonte de ${o.arquivo}; a linha ${o.linha} roda neste passo`);
  }

  function mostraExplicacao() {
    const caixa = $('texto-explicacao');
    caixa.innerHTML = '';
    const seis = rastros.length > 1;
    const primeiro = rastros[0];
    if (!primeiro) return;
    const { n, k } = primeiro.t;
    const lista = seis ? rastros : [primeiro];
    for (const r of lista) {
      const x = EXPLICACOES[r.t.method];
      if (!x) continue;
      if (seis) elemento('h3', {}, caixa).textContent = r.t.method;
      elemento('p', {}, caixa).textContent = 'Ideia: ' + x.ideia;
      elemento('p', {}, caixa).textContent = 'Deixa: ' + x.deixa;
      elemento('p', {}, caixa).textContent = 'Custo: ' + x.custo(n, k);
    }
    $('titulo-explicacao').textContent = seis ? 'Os seis métodos' : 'O método: ' + primeiro.t.method;
  }

  function mostraLimite(estados) {
    const r = rastros[0];
    const caixa = $('limite');
    caixa.innerHTML = '';
    if (!r || r.t.method === 'heap') { caixa.textContent = 'As operações do heap não têm aqui um limite de comparações a comparar.'; return; }
    const { n, k } = r.t;
    const L = r.limite;
    caixa.append(`Para n = ${n} e k = ${k}, qualquer método que só compara itens precisa, no pior caso, de pelo menos `);
    elemento('strong', { 'data-limite-inferior': L }, caixa).textContent = `${L} comparações`;
    caixa.append(`: n − k = ${n - k} para separar os n − k + 1 candidatos ao k-ésimo menor dos outros (cada um destes perde uma vez), ` +
      `e ⌈log₂(n!/(n−k+1)!)⌉ = ${L - (n - k)} para saber em que ordem vêm os k menores (cada comparação no máximo divide as possibilidades ao meio). ` +
      'Numa entrada favorável um método pode fazer menos; o limite vale para a pior entrada de cada método. ');
    if (rastros.length === 1) {
      const feitas = estados[0].cmp;
      caixa.append(`Até aqui: ${feitas} comparações (${L > 0 ? numero(feitas / L, 2) : '—'} vezes o limite); a execução inteira faz ${r.total.cmp}.`);
    }
  }

  // The race's table: each method's row filled once it has finished; the winner, by
  // comparisons, marked once all have.
  function mostraCorrida() {
    const secao = $('corrida');
    const tabelaCorrida = $('tabela-corrida');
    secao.hidden = rastros.length < 2;
    if (secao.hidden) return;
    tabelaCorrida.innerHTML = '';
    elemento('caption', { class: 'sr-only' }, tabelaCorrida).textContent = 'Comparações, trocas e outros movimentos de cada método quando termina, e a razão das comparações para o limite inferior';
    const cabeca = elemento('tr', {}, elemento('thead', {}, tabelaCorrida));
    for (const c of ['Método', 'Comparações', 'Trocas', 'Outros movimentos', 'Comparações ÷ limite']) elemento('th', { scope: 'col' }, cabeca).textContent = c;
    const corpo = elemento('tbody', {}, tabelaCorrida);
    for (const r of rastros) {
      const tr = elemento('tr', { 'data-metodo': r.t.method }, corpo);
      elemento('th', { scope: 'row' }, tr).textContent = r.t.method;
      for (let i = 0; i < 4; i++) elemento('td', {}, tr);
    }
  }

  function atualizaCorrida() {
    if (rastros.length < 2) return;
    const todos = rastros.every((r) => passoAtual >= r.passos);
    const menor = Math.min(...rastros.map((r) => r.total.cmp));
    const linhas = $('tabela-corrida').querySelectorAll('tbody tr');
    rastros.forEach((r, i) => {
      const feito = passoAtual >= r.passos;
      const celulas = linhas[i].querySelectorAll('td');
      const valores = feito
        ? [r.total.cmp, r.total.trocas, r.total.movs, r.limite > 0 ? numero(r.total.cmp / r.limite, 2) : '—']
        : ['em andamento', '', '', ''];
      valores.forEach((v, j) => { if (celulas[j].textContent !== String(v)) celulas[j].textContent = v; });
      const vence = todos && r.total.cmp === menor;
      linhas[i].classList.toggle('vencedor', vence);
      const th = linhas[i].querySelector('th');
      const nome = r.t.method + (vence ? ' (menos comparações)' : '');
      if (th.textContent !== nome) th.textContent = nome;
    });
  }

  // ---------------------------------------------------------------- stepping

  function carrega(novo) {
    documento = novo;
    rastros = documento.traces.map(prepara);
    const seis = rastros.length > 1;
    const vistas = $('vistas');
    vistas.innerHTML = '';
    vistas.classList.toggle('seis', seis);
    // Every panel is in the grid before any measures its width.
    const secoes = rastros.map(() => elemento('div', { class: 'lugar-da-vista' }, vistas));
    visoes = rastros.map((r, i) => criaVista(r, secoes[i], seis));
    ultimoPasso = Math.max(0, ...rastros.map((r) => r.passos));
    raiz.setAttribute('data-passos', ultimoPasso);
    respondidas.clear();
    placar = { certas: 0, feitas: 0 };
    fechaPergunta();
    mostraPlacar();
    arquivoMostrado = null;
    acesasMostradas = '';
    $('codigo').hidden = seis;
    // The questions follow one method's run.
    caixaQuiz.disabled = seis;
    if (seis) caixaQuiz.checked = false;
    const t = rastros[0] ? rastros[0].t : null;
    $('resumo').textContent = !t ? 'Nenhum rastro.'
      : seis ? `Os seis métodos sobre as mesmas ${t.n} chaves, com k = ${t.k}, um passo de cada vez: cada passo é um evento da execução real, na ordem em que o código o fez.`
        : t.method === 'heap' ? `As operações do heap sobre ${t.n} chaves; cada passo é um evento da execução real, na ordem em que o código o fez.`
          : `${t.method} sobre ${t.n} chaves, com k = ${t.k}; cada passo é um evento da execução real (comparação, movimento ou estrutura), na ordem em que o código o fez.`;
    preencheMarcos();
    mostraExplicacao();
    mostraCorrida();
    preencheFormulario();
  }

  function preencheMarcos() {
    const marco = $('marco');
    const antes = marco.value;
    marco.innerHTML = '';
    for (const [nome, texto] of MARCOS) {
      if (rastros.every((r) => r.marcos[nome].length === 0)) continue;
      elemento('option', { value: nome }, marco).textContent = texto;
    }
    if ([...marco.options].some((o) => o.value === antes)) marco.value = antes;
    const sem = marco.options.length === 0;
    for (const id of ['marco', 'salto-anterior', 'salto-seguinte']) $(id).disabled = sem;
  }

  // The step of the next mark of the kind chosen after step s (or before it, backwards).
  function marcoDe(s, direcao) {
    const nome = $('marco').value;
    if (!nome) return s;
    const passos = [...new Set(rastros.flatMap((r) => r.marcos[nome]))].sort((a, b) => a - b);
    if (direcao > 0) return passos.find((p) => p > s) ?? s;
    return passos.filter((p) => p < s).pop() ?? s;
  }

  function vaiPara(s) {
    passoAtual = Math.max(0, Math.min(ultimoPasso, s));
    desenhados++;
    const resultados = visoes.map((v) => v.mostra(passoAtual));
    const seis = visoes.length > 1;
    raiz.setAttribute('data-passo', passoAtual);
    $('passo').textContent = `Passo ${passoAtual} de ${ultimoPasso}`;
    const narracao = $('narracao');
    narracao.textContent = '';
    elemento('span', { class: 'sr-only' }, narracao).textContent = `Passo ${passoAtual} de ${ultimoPasso}. `;
    if (seis) {
      // What happened in each panel, said of each.
      const feitos = rastros.filter((r) => passoAtual >= r.passos).length;
      narracao.append(passoAtual >= ultimoPasso ? 'Fim da corrida. ' : `${feitos} de 6 métodos terminaram. `);
      const ditos = elemento('span', { class: 'sr-only' }, narracao);
      ditos.textContent = resultados.map((x, i) => (passoAtual <= rastros[i].passos ? `${rastros[i].t.method}: ${x.linha}` : '')).filter(Boolean).join(' ');
    } else if (resultados[0]) {
      narracao.append(resultados[0].linha);
    }
    if (!seis && rastros[0]) mostraCodigo(rastros[0], passoAtual);
    mostraLimite(resultados.map((x) => x.estado));
    atualizaCorrida();
    if (seis) {
      const todos = rastros.every((r) => passoAtual >= r.passos);
      const menor = Math.min(...rastros.map((r) => r.total.cmp));
      visoes.forEach((v) => {
        const vence = todos && v.r.total.cmp === menor;
        v.secao.classList.toggle('vencedor', vence);
        if (vence) v.estadoTexto.textContent += ' (menos comparações)';
      });
    }
    const fim = !seis && rastros[0] && passoAtual >= rastros[0].passos;
    $('titulo-resumo').hidden = !fim;
    $('resumo-final').hidden = !fim;
    if (fim) $('resumo-final').textContent = resumoFinal(rastros[0], resultados[0].estado);
    if (!tocando || performance.now() - ultimoEndereco > 1000) escreveEndereco();
    if (passoAtual >= ultimoPasso && tocando) para();
  }

  // One step forward, or up to `alvo`, stopping before a question the learner has not answered.
  function avancaAte(alvo) {
    alvo = Math.min(alvo, ultimoPasso);
    if (caixaQuiz.checked && rastros.length === 1) {
      for (let p = passoAtual + 1; p <= alvo; p++) {
        const q = rastros[0].perguntas.get(p);
        if (q && !respondidas.has(p)) {
          if (p - 1 !== passoAtual) vaiPara(p - 1);
          abrePergunta(p, q);
          return false;
        }
      }
    }
    if (alvo !== passoAtual) vaiPara(alvo);
    return true;
  }

  function para() {
    tocando = false;
    if (quadro !== null) cancelAnimationFrame(quadro);
    quadro = null;
    botaoTocar.textContent = '▶ Tocar';
    botaoTocar.setAttribute('aria-pressed', 'false');
    $('narracao').setAttribute('aria-live', 'polite');
    escreveEndereco();
  }

  function taxa() { return Number(velocidade.value); }

  // Steps follow the clock, one frame at a time: each frame shows the step the time since the
  // start calls for, so a slow frame skips steps rather than falling behind, and the page says
  // so when it does.
  let medida = { desde: 0, quadros: 0, passos: 0 };
  function quadroDoToque(agora) {
    quadro = null;
    if (!tocando) return;
    const alvo = passoDoInicio + Math.floor((agora - inicioDoToque) * taxa() / 1000);
    if (alvo > passoAtual) {
      const de = passoAtual;
      if (!avancaAte(alvo)) { para(); return; }
      medida.quadros++;
      medida.passos += passoAtual - de;
    }
    if (agora - medida.desde >= 1000) {
      const pula = medida.passos > medida.quadros * 1.25 && medida.passos > 3;
      const aviso = $('aviso-velocidade');
      aviso.hidden = !pula;
      if (pula) aviso.textContent = `A ${taxa()} passos/s o desenho não acompanha: mostra cerca de ${Math.round(medida.quadros * 1000 / (agora - medida.desde))} por segundo e pula os outros.`;
      medida = { desde: agora, quadros: 0, passos: 0 };
    }
    if (passoAtual >= ultimoPasso) { para(); return; }
    quadro = requestAnimationFrame(quadroDoToque);
  }

  function toca() {
    if (passoAtual >= ultimoPasso) vaiPara(0);
    tocando = true;
    inicioDoToque = performance.now();
    passoDoInicio = passoAtual;
    medida = { desde: inicioDoToque, quadros: 0, passos: 0 };
    botaoTocar.textContent = '■ Pausar';
    botaoTocar.setAttribute('aria-pressed', 'true');
    // Read out while playing, the steps would drown each other: the narration speaks on pause.
    $('narracao').setAttribute('aria-live', 'off');
    quadro = requestAnimationFrame(quadroDoToque);
  }

  function mostraVelocidade() {
    $('por-segundo').textContent = `${velocidade.value} ${velocidade.value === '1' ? 'passo' : 'passos'}/s`;
    velocidade.setAttribute('aria-valuetext', $('por-segundo').textContent);
  }

  // The controls and the whole drawing of a single method on screen together: the bars as tall
  // as the window leaves room for once the controls stand at its top.
  function cabeNaJanela() {
    if (visoes.length !== 1) return;
    const v = visoes[0];
    v.retoma();
    v.monta();
    v.mostra(passoAtual);
    for (let i = 0; i < 3; i++) {
      const topo = $('controles').getBoundingClientRect().top;
      const fundo = v.linha.getBoundingClientRect().bottom;
      const sobra = fundo - topo - (window.innerHeight - 8);
      if (sobra <= 0) break;
      v.ajusta(sobra);
    }
  }

  // After a run: the form and the legend folded, the drawing fitted, the run scrolled to.
  function mostraExecucao() {
    if (modulo) $('caixa-formulario').open = false;
    $('legenda').open = false;
    cabeNaJanela();
    $('controles').scrollIntoView({ block: 'start' });
  }

  // ---------------------------------------------------------------- questions, asked

  function abrePergunta(p, q) {
    perguntaAberta = { p, q };
    const caixa = $('pergunta');
    caixa.hidden = false;
    caixa.classList.remove('vazia');
    caixa.setAttribute('data-aberta', 'true');
    $('retorno').textContent = '';
    const entrada = $('resposta');
    entrada.value = '';
    let texto;
    let dica;
    if (q.tipo === 'comparacao' && q.mao) {
      texto = `No próximo passo, ${q.mao.chave}, em ${q.mao.variavel}, é comparado com qual slot?`;
      dica = 'Um número de slot';
    } else if (q.tipo === 'comparacao') {
      texto = 'Quais dois slots são comparados no próximo passo?';
      dica = 'Dois números de slot, por exemplo: 3 7';
    } else if (q.tipo === 'particao') {
      texto = `Começa a partição dos slots ${q.faixa[0]} a ${q.faixa[1]}. Em que slot o pivô ${q.chave} vai estar quando ela terminar?`;
      dica = 'Um número de slot';
    } else {
      texto = `O heap ocupa os slots ${q.faixa[0]} a ${q.faixa[1]}. Qual chave sai do heap agora?`;
      dica = 'Uma chave';
    }
    $('texto-pergunta').textContent = texto;
    $('dica-resposta').textContent = dica;
    // The question floats over the foot of the window, so the drawing stays where it was.
    entrada.focus({ preventScroll: true });
  }

  // While the quiz is on, its box keeps its room, empty between questions, so that a question
  // that opens moves nothing under it.
  function fechaPergunta() {
    perguntaAberta = null;
    const caixa = $('pergunta');
    caixa.hidden = !caixaQuiz.checked;
    caixa.classList.add('vazia');
    caixa.removeAttribute('data-aberta');
  }

  function mostraPlacar() {
    const el = $('placar');
    el.hidden = placar.feitas === 0;
    el.textContent = `Acertos: ${placar.certas} de ${placar.feitas}`;
  }

  function responde(pulou) {
    if (!perguntaAberta) return;
    const { p, q } = perguntaAberta;
    const numeros = (normalizaMenos($('resposta').value).match(/-?\d+/g) || []).map(Number);
    let certo = false;
    let correta;
    if (q.tipo === 'comparacao') {
      certo = numeros.length === q.resposta.length && numeros.sort((a, b) => a - b).every((x, i) => x === q.resposta[i]);
      correta = q.resposta.length === 2 ? `os slots ${q.resposta[0]} e ${q.resposta[1]}` : `o slot ${q.resposta[0]}`;
    } else if (q.tipo === 'particao') {
      certo = numeros.length === 1 && numeros[0] === q.resposta;
      correta = `o slot ${q.resposta}`;
    } else {
      certo = numeros.length === 1 && numeros[0] === q.resposta;
      correta = `a chave ${textoDaChave(q.resposta)}, a raiz do heap`;
    }
    respondidas.add(p);
    if (!pulou) {
      placar.feitas++;
      if (certo) placar.certas++;
    }
    mostraPlacar();
    const verbo = Array.isArray(q.resposta) && q.resposta.length === 2 ? 'eram' : 'era';
    $('retorno').textContent = pulou ? `Pulada: ${verbo} ${correta}.` : certo ? `Certo: ${correta}.` : `Não: ${verbo} ${correta}.`;
    perguntaAberta = null;
    $('pergunta').hidden = false;
    $('pergunta').removeAttribute('data-aberta');
    vaiPara(p);
    $('proximo').focus({ preventScroll: true });
  }

  // ---------------------------------------------------------------- the form

  // The minus signs a person types or pastes (the typographic one, the dashes) as the ASCII one.
  function normalizaMenos(texto) { return texto.replace(/[\u2212\u2012\u2013\u2014\uFE63\uFF0D]/g, '-'); }

  function pedidoEmbutido() {
    const t = documento.traces[0];
    if (!t) return null;
    const chaves = t.items.slice(0, t.n).map((i) => i.key);
    return { metodo: documento.traces.length > 1 ? 'todos' : t.method, k: String(t.k), chaves: chaves.join(',') };
  }

  function preencheFormulario() {
    const e = pedidoEmbutido();
    if (!e) return;
    $('chaves').value = e.chaves.split(',').join(' ');
    $('k').value = e.k === '0' ? '' : e.k;
    const metodo = $('metodo');
    metodo.value = [...metodo.options].some((o) => o.value === e.metodo) ? e.metodo : metodo.options[0].value;
    ajustaCampoK();
  }

  function ajustaCampoK() {
    const heap = $('metodo').value === 'heap';
    $('k').disabled = heap;
    if (heap) marcaErro('k', '');
  }

  function marcaErro(id, mensagem) {
    const campo = $(id);
    if (mensagem) campo.setAttribute('aria-invalid', 'true');
    else campo.removeAttribute('aria-invalid');
    $('erro-' + id).textContent = mensagem || '';
    return !mensagem;
  }

  function leInteiro(texto, menor, maior) {
    texto = normalizaMenos(texto);
    if (!/^-?\d+$/.test(texto)) return null;
    const v = Number(texto);
    return v >= menor && v <= maior ? v : null;
  }

  // The form's keys, k and method, checked; null after marking what is wrong.
  function leFormulario() {
    const metodo = $('metodo').value;
    const heap = metodo === 'heap';
    const partes = normalizaMenos($('chaves').value).split(/[\s,;]+/).filter((p) => p !== '');
    let chaves = null;
    let erroChaves = '';
    const ruim = partes.find((p) => leInteiro(p, INT_MIN, INT_MAX) === null);
    if (partes.length === 0) erroChaves = 'Digite ao menos uma chave, por exemplo: 5 1 4 2 3.';
    else if (ruim !== undefined) {
      erroChaves = /^-?\d+$/.test(ruim)
        ? `«${ruim}» não cabe num int (de −2147483648 a 2147483647).`
        : `«${ruim}» não é um número inteiro; separe as chaves por espaços ou vírgulas.`;
    } else if (partes.length > maximoDeItens) erroChaves = `No máximo ${maximoDeItens} chaves; há ${partes.length}.`;
    else if (heap && partes.length < minimoDoHeap) erroChaves = `O heap precisa de ao menos ${minimoDoHeap} chaves (diminuiChave muda a chave do slot 6); há ${partes.length}.`;
    else chaves = partes.map(Number);
    const okChaves = marcaErro('chaves', erroChaves);
    const n = chaves ? chaves.length : maximoDeItens;
    const k = heap ? 0 : leInteiro($('k').value.trim(), 1, n);
    const okK = heap || marcaErro('k', k === null ? `k deve ser um inteiro de 1 a ${n}${chaves ? ' (o número de chaves)' : ''}.` : '');
    const okMetodo = marcaErro('metodo', metodo === 'todos' || heap || nomesDosMetodos.includes(metodo) ? '' : 'Escolha um método.');
    if (!okChaves || !okK || !okMetodo) return null;
    return { metodo, k: String(k), chaves: chaves.join(',') };
  }

  function rodaNaBiblioteca(argumentos) {
    return modulo.ccall('sorttraceRastreia', 'string', ['string'], [argumentos.join('\n')]);
  }

  function executa(pedido, passo) {
    const argumentos = pedido.metodo === 'heap' ? ['heap', ...pedido.chaves.split(',')] : [pedido.metodo, pedido.k, ...pedido.chaves.split(',')];
    const saida = rodaNaBiblioteca(argumentos);
    if (saida.startsWith('Erro: ')) {
      $('erro-execucao').textContent = 'A biblioteca recusou a entrada: ' + saida.slice(6).trim();
      return false;
    }
    $('erro-execucao').textContent = '';
    para();
    carrega(JSON.parse(saida));
    vaiPara(passo || 0);
    return true;
  }

  function sorteia() {
    const n = leInteiro($('n').value.trim(), 1, maximoDeItens);
    const okN = marcaErro('n', n === null ? `Um inteiro de 1 a ${maximoDeItens}.` : '');
    const semente = leInteiro($('semente').value.trim(), 0, 4294967295);
    const okS = marcaErro('semente', semente === null ? 'Um inteiro de 0 a 4294967295.' : '');
    if (!okN || !okS || !modulo) return;
    // The library's own shuffle of 1..n (PermutacaoRandomica), under the browser's C library.
    const saida = rodaNaBiblioteca(['selecaoParcial', '1', '--semente', String(semente), String(n)]);
    if (saida.startsWith('Erro: ')) { $('erro-execucao').textContent = saida.slice(6).trim(); return; }
    const chaves = JSON.parse(saida).traces[0].items.map((i) => i.key);
    $('chaves').value = chaves.join(' ');
    marcaErro('chaves', '');
    const k = leInteiro($('k').value.trim(), 1, INT_MAX);
    if (k === null || k > n) $('k').value = String(Math.min(Math.max(1, k || 1), n));
  }

  // ---------------------------------------------------------------- the address

  function lerEndereco() {
    const p = new URLSearchParams(location.hash.replace(/^#/, ''));
    const pedido = p.has('chaves') || p.has('metodo') || p.has('k')
      ? { metodo: p.get('metodo') || '', k: p.get('k') || (p.get('metodo') === 'heap' ? '0' : ''), chaves: p.get('chaves') || '' } : null;
    const passo = /^\d+$/.test(p.get('passo') || '') ? Number(p.get('passo')) : 0;
    return { pedido, passo };
  }

  function endereco() {
    const e = pedidoEmbutido();
    if (!e) return '';
    return e.metodo === 'heap' ? `#metodo=heap&chaves=${e.chaves}&passo=${passoAtual}`
      : `#metodo=${encodeURIComponent(e.metodo)}&k=${e.k}&chaves=${e.chaves}&passo=${passoAtual}`;
  }

  function escreveEndereco() {
    // Until the address has been read, it still names the run to open.
    if (!raiz.hasAttribute('data-pronto')) return;
    ultimoEndereco = performance.now();
    const hash = endereco();
    if (hash && location.hash !== hash) history.replaceState(null, '', hash);
  }

  function mesmoPedido(a, b) {
    const chaves = (x) => x.chaves.split(',').map((c) => Number(normalizaMenos(c))).join(',');
    return a && b && a.metodo === b.metodo && (a.metodo === 'heap' || a.k === b.k) && chaves(a) === chaves(b);
  }

  // A shared address: the run it names (rerun here when it is not the one the page carries), at
  // its step.
  function abreEndereco() {
    const { pedido, passo } = lerEndereco();
    if (pedido && !mesmoPedido(pedido, pedidoEmbutido())) {
      if (!modulo) {
        $('erro-execucao').textContent = 'O endereço pede outra execução, mas esta página não traz o WebAssembly para rodá-la; ela mostra o rastro que traz.';
        vaiPara(passo);
        return;
      }
      $('chaves').value = pedido.chaves.split(',').join(' ');
      $('k').value = pedido.metodo === 'heap' ? '' : pedido.k;
      $('metodo').value = pedido.metodo;
      ajustaCampoK();
      const lido = leFormulario();
      if (lido && executa(lido, passo)) return;
    }
    vaiPara(passo);
  }

  function copiaEndereco() {
    escreveEndereco();
    const aviso = $('copiado');
    const url = location.href;
    const manual = () => { aviso.textContent = `Copie o endereço: ${url}`; };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(url).then(() => { aviso.textContent = 'Link copiado: ele abre esta execução neste passo.'; }, manual);
    } else {
      manual();
    }
  }

  // ---------------------------------------------------------------- start

  function liga() {
    const metodo = $('metodo');
    for (const nome of nomesDosMetodos) elemento('option', { value: nome }, metodo).textContent = nome;
    elemento('option', { value: 'todos' }, metodo).textContent = 'todos (os seis numa corrida)';
    elemento('option', { value: 'heap' }, metodo).textContent = 'heap (as operações do heap de mínimo)';
    metodo.addEventListener('change', ajustaCampoK);
    criaDefinicoes();
    criaLegenda();
    // On a phone or a short laptop screen the run comes first: the form opens at a touch (the
    // legend always does).
    if (window.matchMedia('(max-width: 700px), (max-height: 900px)').matches) $('caixa-formulario').open = false;
    mostraVelocidade();

    $('primeiro').addEventListener('click', () => vaiPara(0));
    $('anterior').addEventListener('click', () => vaiPara(passoAtual - 1));
    $('proximo').addEventListener('click', () => avancaAte(passoAtual + 1));
    $('ultimo').addEventListener('click', () => vaiPara(ultimoPasso));
    $('salto-anterior').addEventListener('click', () => vaiPara(marcoDe(passoAtual, -1)));
    $('salto-seguinte').addEventListener('click', () => avancaAte(marcoDe(passoAtual, 1)));
    $('copiar').addEventListener('click', copiaEndereco);
    botaoTocar.addEventListener('click', () => (tocando ? para() : toca()));
    velocidade.addEventListener('input', () => {
      mostraVelocidade();
      if (tocando) { inicioDoToque = performance.now(); passoDoInicio = passoAtual; }
    });
    caixaQuiz.addEventListener('change', () => {
      fechaPergunta();
      if (raiz.hasAttribute('data-pronto')) cabeNaJanela();
    });
    $('form-pergunta').addEventListener('submit', (evento) => { evento.preventDefault(); responde(false); });
    $('pular').addEventListener('click', () => responde(true));
    $('formulario').addEventListener('submit', (evento) => {
      evento.preventDefault();
      if (!modulo) return;
      const pedido = leFormulario();
      if (pedido && executa(pedido, 0)) mostraExecucao();
    });
    $('sortear').addEventListener('click', sorteia);
    // The skip link moves the focus to the run and leaves the address, which names the run, alone.
    $('pular-para-execucao').addEventListener('click', (evento) => {
      evento.preventDefault();
      $('vistas').focus();
    });
    document.addEventListener('keydown', (evento) => {
      const alvo = evento.target;
      if (alvo.closest && alvo.closest('input, select, textarea, summary')) return;
      if (evento.key === ' ' && alvo.closest && alvo.closest('button')) return;
      if (evento.altKey || evento.ctrlKey || evento.metaKey) return;
      const acoes = { ArrowRight: () => avancaAte(passoAtual + 1), ArrowLeft: () => vaiPara(passoAtual - 1),
        Home: () => vaiPara(0), End: () => vaiPara(ultimoPasso), ' ': () => (tocando ? para() : toca()),
        PageDown: () => avancaAte(marcoDe(passoAtual, 1)), PageUp: () => vaiPara(marcoDe(passoAtual, -1)) };
      const acao = acoes[evento.key];
      if (!acao) return;
      evento.preventDefault();
      acao();
    });
    window.addEventListener('hashchange', () => {
      if (performance.now() - ultimoEndereco < 50) return;
      abreEndereco();
    });
    // A panel lays its bars out again when its own width changes.
    let esperando = false;
    const larguras = new Map();
    new ResizeObserver((mudancas) => {
      let mudou = false;
      for (const m of mudancas) {
        const w = Math.round(m.contentRect.width);
        if (larguras.get(m.target) !== w) { larguras.set(m.target, w); mudou = true; }
      }
      if (!mudou || esperando) return;
      esperando = true;
      requestAnimationFrame(() => {
        esperando = false;
        visoes.forEach((v) => v.monta());
        vaiPara(passoAtual);
      });
    }).observe($('vistas'));

    carrega(documento);
    // An address that names a run or a step opens on the run, as after `executar`.
    const nomeiaExecucao = /(^|[#&])(passo|metodo)=/.test(location.hash);
    const pronta = () => {
      if (nomeiaExecucao) mostraExecucao();
      raiz.setAttribute('data-pronto', 'true');
      escreveEndereco();
    };
    const semFormulario = () => {
      $('sem-formulario').hidden = false;
      $('caixa-formulario').open = true;
      for (const el of $('formulario').querySelectorAll('input, select, button')) el.disabled = true;
    };
    if (typeof criaSorttrace === 'function') {
      for (const el of $('formulario').querySelectorAll('button')) el.disabled = true;
      vaiPara(lerEndereco().passo);
      criaSorttrace().then((m) => {
        modulo = m;
        for (const el of $('formulario').querySelectorAll('button')) el.disabled = false;
        abreEndereco();
        pronta();
      }, () => { semFormulario(); abreEndereco(); pronta(); });
    } else {
      semFormulario();
      abreEndereco();
      pronta();
    }
  }

  liga();
  // The trace on show, as sorttrace writes it, for whoever wants it (the tests compare it with the
  // program's own).
  window.sorttrace = Object.freeze({ rastro: () => JSON.stringify(documento) });
})();
