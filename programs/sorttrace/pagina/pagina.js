'use strict';
// Plays the traces that sorttrace writes (the JSON inside #dados), and runs the library itself on
// the learner's keys where the page carries its WebAssembly (criaSorttrace). A step is one event
// of the run: a comparison, a move, a key change, or what the method told of its structure
// (a routine entered or left, a partition, a pivot, the heap's bounds, the candidates). Step s
// shows the state after the first s events, the s-th being the one narrated.
(function () {
  const SVG = 'http://www.w3.org/2000/svg';
  const INT_MAX = 2147483647;
  const INT_MIN = -2147483648;
  const FOTO = 64;  // a copy of the state every FOTO events keeps any step cheap to reach
  const SUBSCRITOS = '₀₁₂₃₄₅₆₇₈₉';
  const raiz = document.documentElement;

  const tabela = lerJson('metodos', { maxItems: 200, methods: [] });
  const fontes = lerJson('fontes', {});
  const maximoDeItens = tabela.maxItems;
  const nomesDosMetodos = tabela.methods.map((m) => m.name);
  const metodoPorNome = new Map(tabela.methods.map((m) => [m.name, m]));

  // What each method does, where it leaves the result, and what it costs.
  const EXPLICACOES = {
    selecaoParcial: {
      ideia: 'Para cada posição i de 1 a k, procura o menor item de v[i..n] e o troca com v[i].',
      deixa: 'Os k menores em v[1..k], em ordem crescente; os outros atrás deles, permutados.',
      custo: (n, k) => `Sempre n·k − k(k+1)/2 comparações: aqui ${n * k - k * (k + 1) / 2}. Uma varredura inteira por posição, sem aproveitar o que as anteriores viram.`,
    },
    insercaoParcial: {
      ideia: 'Mantém em v[1..k] os k menores vistos até agora, em ordem; cada item seguinte que vem antes de v[k] entra por inserção (a sentinela em v[0] para a varredura), e o que sai de v[1..k] é copiado em v[k+1].',
      deixa: 'Os k menores em v[1..k], em ordem; v[k+1] com o último item empurrado para fora; como o item entra por cópia, itens podem se perder ou aparecer duas vezes (marcados na vista).',
      custo: () => 'Até n·k comparações (entradas em ordem decrescente); perto de n em chaves aleatórias com k pequeno, porque a maioria dos itens perde logo para v[k].',
    },
    insercaoParcial2: {
      ideia: 'Como insercaoParcial, mas o item que entra troca de lugar com o antigo v[k], decidido por uma só comparação com v[k]; assim nada se perde.',
      deixa: 'Os k menores em v[1..k], em ordem; os outros atrás deles, permutados; a sentinela em v[0].',
      custo: () => 'Até n·k comparações; perto de n em chaves aleatórias com k pequeno.',
    },
    heapsortParcial: {
      ideia: 'Constrói um heap de mínimo sobre v[1..n] de baixo para cima e retira o mínimo k vezes: a raiz troca de lugar com o último do heap, que encolhe um slot, e a nova raiz desce (peneira).',
      deixa: 'Os k menores em v[n..n−k+1], o menor no fim; o resto em v[1..n−k] em ordem de heap.',
      custo: (n, k) => `O(n + k log n): a construção faz no máximo 2n comparações e cada retirada no máximo 2·log₂ n (aqui log₂ n ≈ ${Math.log2(n).toFixed(1)}, k = ${k}).`,
    },
    quicksortParcial: {
      ideia: 'Particiona em torno do item do meio (as varreduras i e j andam uma contra a outra e trocam os itens fora de lugar); segue na parte esquerda e só entra na direita enquanto a esquerda tem menos de k itens.',
      deixa: 'Os k menores em v[1..k], em ordem; os outros atrás deles.',
      custo: (n, k) => `Cerca de n + O(k log k) comparações em média. Um orçamento de trabalho limita o pior caso: se acabar, terminaComHeap termina com um heap, e nunca passam de 20n + 256 + (2n + 4k)·lg k (aqui ${20 * n + 256 + (2 * n + 4 * k) * bits(k)}).`,
    },
    tevosortParcial: {
      ideia: 'Junta no começo do vetor os candidatos aos k menores; quando chegam a 2k, seleciona o k-ésimo (encontraPivo, com partições como as do quicksort) e descarta os que ficam depois dele; no fim ordena os k com ordena.',
      deixa: 'Os k menores em v[1..k], em ordem; os outros atrás deles.',
      custo: () => 'Cerca de n + O(k log n) comparações em média quando 2k < n; a seleção tem garantia (a mediana das medianas, selecionaLinear) se o orçamento acabar.',
    },
    heap: {
      ideia: 'As operações do queuetrial sobre um heap de mínimo: copia, constroi, diminuiChave(6, 5), insere (6), min e retiraMin. O filho de um slot s fica em 2s e 2s + 1.',
      deixa: 'Depois de retiraMin, o heap sem o menor item.',
      custo: () => 'constroi O(n); cada inserção, diminuição de chave e retirada O(log n).',
    },
  };

  // The function of the code that each routine runs in.
  const FUNCOES_DAS_ROTINAS = {
    ordena: 'ordenaComOrcamento',
    encontraPivo: 'encontraPivo',
    terminaComHeap: 'terminaComHeap',
    selecionaLinear: 'selecionaLinear',
  };

  const ESTADOS = [
    ['comparado', 'comparado: o par desta comparação (contorno preto)'],
    ['movido', 'movido: escrito neste passo (listras)'],
    ['em-maos', 'em mãos: o item que o método guarda numa variável (tracejado)'],
    ['pivo', 'pivô (P embaixo)'],
    ['faixa', 'faixa ativa: a parte em que o método trabalha (fundo amarelo, limites embaixo)'],
    ['resultado', 'resultado: onde ficam os k menores (traço verde)'],
    ['fora-do-heap', 'fora do heap: já extraído (pontos)'],
    ['perdido', 'duplicado: o mesmo item em dois slots, um item se perdeu (xadrez)'],
    ['sentinela', 'slot 0: a sentinela das inserções (cinza)'],
    ['vazio', 'slot vazio (tracejado)'],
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
  let relogio = null;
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

  // The fewest comparisons any method that only compares needs for n and k: the answers are the
  // n!/(n-k)! ordered choices of k items, and each comparison at most halves them; and every item
  // but the least must lose once.
  function limiteInferior(n, k) {
    if (n <= 1) return 0;
    let soma = 0;
    for (let i = n - k + 1; i <= n; i++) soma += Math.log2(i);
    return Math.max(n - 1, Math.ceil(soma - 1e-9));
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

  function textoDaChave(chave) { return chave === INT_MAX ? 'MAX' : String(chave); }

  // ---------------------------------------------------------------- the trace, replayed

  function novoEstado(t) {
    const chaves = [0];
    for (const item of t.items) chaves[item.id] = item.key;
    return { slots: t.initial.slice(), chaves, cmp: 0, set: 0, key: 0, op: null, pilha: [],
      part: null, heap: null, heapMax: 0, cand: null, pivoSel: 0, emMaos: 0, maoFora: false, particaoFeita: null };
  }

  function copia(e) {
    return { slots: e.slots.slice(), chaves: e.chaves.slice(), cmp: e.cmp, set: e.set, key: e.key,
      op: e.op, pilha: e.pilha.slice(), part: e.part ? Object.assign({}, e.part) : null, heap: e.heap,
      heapMax: e.heapMax, cand: e.cand, pivoSel: e.pivoSel, emMaos: e.emMaos, maoFora: e.maoFora, particaoFeita: e.particaoFeita };
  }

  function slotDe(estado, id) {
    for (let s = 1; s < estado.slots.length; s++) if (estado.slots[s] === id) return s;
    return -1;
  }

  // The partition's scans, as ordenacaointerna/nucleo/Particao.h makes them: the left scan asks whether the
  // pivot comes after v[i] and steps on while it does; then the right scan asks whether it comes
  // before v[j] and steps back while it does; then the two are exchanged, or the scans have met.
  function varre(part, e) {
    if (part.fase === 'i') {
      const segue = e.sign > 0 && e.b !== part.last;
      part.i = e.sign > 0 && e.b === part.last ? part.last + 1 : e.b;
      if (!segue) part.fase = 'j';
    } else {
      const segue = e.sign < 0 && e.b !== part.first;
      part.j = e.sign < 0 && e.b === part.first ? part.first - 1 : e.b;
      if (!segue) part.fase = 'i';
    }
  }

  function aplica(estado, e) {
    switch (e.type) {
      case 'op':
        estado.op = e; estado.emMaos = 0; break;
      case 'set':
        // The item in hand is put down when it is written into a slot; the partition's pivot
        // stays in hand while the exchanges move it.
        if (e.id !== 0 && e.id === estado.emMaos && !(estado.part && e.id === estado.part.pivo)) estado.emMaos = 0;
        estado.slots[e.slot] = e.id; estado.set++; break;
      case 'key':
        estado.chaves[e.id] = e.key; estado.key++; break;
      case 'cmp':
        estado.cmp++;
        if (e.hand === 1) { estado.emMaos = e.x; estado.maoFora = e.a < 0; }
        else if (e.hand === 2) { estado.emMaos = e.y; estado.maoFora = e.b < 0; }
        // A sift compares two children between the questions about its item, which it still
        // holds while it stands in no slot.
        else if (!(estado.part && e.x === estado.part.pivo) && slotDe(estado, estado.emMaos) !== -1) estado.emMaos = 0;
        if (estado.part && e.x === estado.part.pivo) varre(estado.part, e);
        break;
      case 'enter':
        estado.pilha.push({ routine: e.routine, first: e.first, last: e.last });
        estado.emMaos = 0; break;
      case 'leave': {
        const saiu = estado.pilha.pop();
        if (saiu && saiu.routine === 'terminaComHeap') estado.heap = null;
        estado.emMaos = 0; break;
      }
      case 'partition':
        estado.part = { first: e.first, last: e.last, pivo: estado.slots[e.pivot], i: e.first,
          j: e.last, fase: 'i' };
        estado.emMaos = estado.part.pivo; estado.maoFora = false; break;
      case 'partitioned':
        estado.particaoFeita = estado.part ? { first: estado.part.first, last: estado.part.last } : { first: e.j, last: e.i };
        estado.part = null; estado.emMaos = 0; break;
      case 'pivot':
        estado.pivoSel = estado.slots[e.slot]; break;
      case 'heap':
        if (!estado.heap) estado.heapMax = e.last;
        estado.heap = { first: e.first, last: e.last }; estado.emMaos = 0; break;
      case 'candidates':
        estado.cand = { first: e.first, last: e.last }; break;
      default:
        break;
    }
  }

  // What a trace needs to be played: its snapshots, its totals, the range of its keys, the
  // subscripts of equal keys, the slot each moved item came from, and its questions.
  function prepara(t) {
    const estado = novoEstado(t);
    const fotos = [copia(estado)];
    const origem = new Array(t.events.length).fill(-1);
    const extraido = new Array(t.events.length).fill(0);
    t.events.forEach((e, i) => {
      if (e.type === 'set' && e.id !== 0) origem[i] = slotDe(estado, e.id);
      if (e.type === 'heap' && estado.heap && e.last < estado.heap.last) extraido[i] = estado.slots[e.last + 1];
      aplica(estado, e);
      if ((i + 1) % FOTO === 0) fotos.push(copia(estado));
    });
    const valores = t.items.map((item) => item.key);
    for (const e of t.events) if (e.type === 'key') valores.push(e.key);
    const finitos = valores.filter((v) => v !== INT_MAX);
    const menor = Math.min(0, ...finitos);
    const maior = Math.max(1, ...finitos);
    // Equal keys told apart by the order the items came in.
    const porChave = new Map();
    const subscrito = [''];
    for (const item of t.items) porChave.set(item.key, (porChave.get(item.key) || 0) + 1);
    const vistos = new Map();
    for (const item of t.items) {
      const quantos = porChave.get(item.key);
      const ordem = (vistos.get(item.key) || 0) + 1;
      vistos.set(item.key, ordem);
      subscrito[item.id] = quantos > 1 ? String(ordem).split('').map((d) => SUBSCRITOS[Number(d)]).join('') : '';
    }
    const metodo = metodoPorNome.get(t.method);
    const r = { t, fotos, total: estado, menor, maior, subscrito, origem, extraido,
      passos: t.events.length, mantemPermutacao: metodo ? metodo.keepsPermutation : true,
      limite: t.method === 'heap' ? 0 : limiteInferior(t.n, t.k) };
    r.perguntas = perguntasDe(r);
    return r;
  }

  // The state after the first s events of r (s beyond the end: the end).
  function estadoEm(r, s) {
    s = Math.max(0, Math.min(s, r.passos));
    const base = Math.floor(s / FOTO);
    const estado = copia(r.fotos[base]);
    for (let i = base * FOTO; i < s; i++) aplica(estado, r.t.events[i]);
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
      if (e.type === 'cmp' && e.a >= 1 && e.b >= 1 && e.a !== e.b) {
        if (elegiveis++ % 4 === 0 && !perguntas.has(i + 1)) {
          perguntas.set(i + 1, { tipo: 'comparacao', resposta: [e.a, e.b].sort((x, y) => x - y) });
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
      } else if (e.type === 'heap' && r.extraido[i] !== 0) {
        let q = i;
        while (q > 0 && ev[q - 1].type === 'set') q--;
        if (q < i) {
          const antes = estadoEm(r, q);
          if (!perguntas.has(q + 1)) perguntas.set(q + 1, { tipo: 'heap', resposta: antes.chaves[r.extraido[i]],
            faixa: [antes.heap.first, antes.heap.last] });
        }
      }
    });
    return perguntas;
  }

  // ---------------------------------------------------------------- narration

  function ondeEsta(r, estado, slot, id, lado) {
    if (slot < 0) return 'em mãos';
    if (slot === 0) return 'slot 0, a sentinela';
    if (estado.part && id === estado.part.pivo && lado === 'x') return 'o pivô, slot ' + slot;
    return 'slot ' + slot;
  }

  function narra(r, s, estado) {
    const t = r.t;
    if (s === 0) {
      return t.method === 'heap' ? `Início: ${t.n} chaves para o heap.`
        : `Início: ${t.n} itens, k = ${t.k}.`;
    }
    if (s > r.passos) return 'Fim.';
    const i = s - 1;
    const e = t.events[i];
    const fim = s === r.passos ? ' Fim.' : '';
    const ch = (id) => rotulo(r, estado, id);
    switch (e.type) {
      case 'op':
        return (t.method === 'heap'
          ? `Operação ${e.name}${e.args.length ? '(' + e.args.join(', ') + ')' : ''}.`
          : `Começa ${e.name} com n = ${t.n} e k = ${t.k}.`) + fim;
      case 'set': {
        if (e.id === 0) return `O slot ${e.slot} fica vazio.` + fim;
        const de = r.origem[i];
        const veio = de > 0 ? `, que estava no slot ${de}` : ', que estava em mãos';
        const duplo = !r.mantemPermutacao && contaNoVetor(estado, e.id) > 1 ? ' (agora em dois slots)' : '';
        return `O slot ${e.slot} recebe ${ch(e.id)}${veio}${duplo}.` + fim;
      }
      case 'key':
        return (e.key === INT_MAX ? 'insere estaciona o item novo com a chave MAX (2147483647).'
          : `A chave do item passa a ser ${textoDaChave(e.key)}.`) + fim;
      case 'cmp': {
        const rel = e.sign < 0 ? '<' : e.sign > 0 ? '>' : '=';
        return `Compara ${ch(e.x)} (${ondeEsta(r, estado, e.a, e.x, 'x')}) com ${ch(e.y)} (${ondeEsta(r, estado, e.b, e.y, 'y')}): ${ch(e.x)} ${rel} ${ch(e.y)}.` + fim;
      }
      case 'enter':
        if (e.routine === 'terminaComHeap') return `O orçamento de trabalho acabou: terminaComHeap termina os slots ${e.first} a ${e.last} com um heap, e o pior caso fica garantido.` + fim;
        if (e.routine === 'selecionaLinear') return `selecionaLinear (a mediana das medianas) seleciona nos slots ${e.first} a ${e.last}.` + fim;
        return `${e.routine} começa nos slots ${e.first} a ${e.last}.` + fim;
      case 'leave':
        return `${e.routine} termina.` + fim;
      case 'partition':
        return `Partição dos slots ${e.first} a ${e.last} em torno do pivô ${ch(estado.part.pivo)}, o item do meio (slot ${e.pivot}); i parte do slot ${e.first}, j do slot ${e.last}.` + fim;
      case 'partitioned': {
        const f = estado.particaoFeita;
        return `A partição terminou: i = ${e.i}, j = ${e.j}. Nos slots ${f.first} a ${e.j} nada vem depois do pivô; nos slots ${e.i} a ${f.last}, nada vem antes dele.` + fim;
      }
      case 'pivot':
        return `O pivô da seleção, ${ch(estado.slots[e.slot])}, está agora no slot ${e.slot}.` + fim;
      case 'heap':
        if (r.extraido[i] !== 0) return `O heap encolhe para os slots ${e.first} a ${e.last}: ${ch(r.extraido[i])} sai do heap e fica no slot ${e.last + 1}.` + fim;
        return `O heap está pronto nos slots ${e.first} a ${e.last}.` + fim;
      case 'candidates':
        return `Os candidatos aos k menores ocupam agora os slots ${e.first} a ${e.last}.` + fim;
      default:
        return e.type + fim;
    }
  }

  function contaNoVetor(estado, id) {
    let n = 0;
    for (let s = 1; s < estado.slots.length; s++) if (estado.slots[s] === id) n++;
    return n;
  }

  // ---------------------------------------------------------------- drawing

  const LEGENDA = {
    comparado: 'comparado', movido: 'movido', 'em-maos': 'em-maos', pivo: 'pivo', 'fora-do-heap': 'fora-do-heap',
    perdido: 'perdido', sentinela: 'sentinela', vazio: 'vazio',
  };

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
    for (const [estado, texto] of ESTADOS) {
      const li = elemento('li', {}, lista);
      const svg = elemento('svg', { width: 18, height: 18, 'aria-hidden': 'true', focusable: 'false' }, li, true);
      if (estado === 'faixa') {
        elemento('rect', { class: 'faixa', width: 18, height: 18 }, svg, true);
      } else if (estado === 'resultado') {
        elemento('rect', { class: 'resultado', y: 12, width: 18, height: 4 }, svg, true);
      } else {
        const g = elemento('g', { class: 'slot ' + (LEGENDA[estado] || '') }, svg, true);
        elemento('rect', { class: 'barra', x: 3, y: 2, width: 12, height: 14 }, g, true);
      }
      elemento('span', {}, li).textContent = texto;
    }
    const li = elemento('li', {}, lista);
    li.textContent = 'i e j: as varreduras da partição; | tracejada: a fronteira do heap';
  }

  function criaVista(r, pai, seis) {
    const t = r.t;
    const ultimo = t.initial.length - 1;
    const secao = elemento('section', { class: 'vista', 'data-method': t.method,
      'aria-labelledby': 'titulo-' + t.method }, pai);
    const h2 = elemento('h2', { id: 'titulo-' + t.method }, secao);
    h2.textContent = t.method + (t.method === 'heap' ? '' : ` (n = ${t.n}, k = ${t.k})`);
    const estadoTexto = elemento('span', { class: 'estado' }, h2);
    const contadores = elemento('p', { class: 'contadores' }, secao);
    const pilha = elemento('p', { class: 'pilha' }, secao);
    const estrutura = elemento('p', { class: 'estrutura' }, secao);
    const linha = elemento('div', { class: 'linha-da-vista' }, secao);
    const mao = elemento('div', { class: 'mao' }, linha);
    const desenho = elemento('div', { class: 'desenho' }, linha);
    const narracaoDaVista = seis ? elemento('p', { class: 'narracao-da-vista' }, secao) : null;
    const detalhes = elemento('details', { class: 'texto' }, secao);
    elemento('summary', {}, detalhes).textContent = 'O vetor em texto (slot: chave)';
    const lista = elemento('p', { class: 'lista-do-vetor' }, detalhes);

    let barras = [];
    let geo = null;
    let svg = null;
    let camadas = null;
    let arvore = null;

    // Lays the bars out for the width the view has now: labels upright when they fit, turned
    // when a bar is only as wide as a line of text, one in every few when even that does not fit.
    function monta() {
      desenho.innerHTML = '';
      const largura = Math.max(120, Math.floor(desenho.clientWidth || 600));
      const w = largura / (ultimo + 1);
      const fonte = seis ? 10 : 12;
      const maisLonga = Math.max(3, ...t.items.map((item) => textoDaChave(item.key).length + (r.subscrito[item.id] ? 1 : 0)));
      const larguraDoTexto = (c) => c * fonte * 0.66 + 2;
      const emPe = larguraDoTexto(maisLonga) <= w;
      const passoRotulo = emPe ? 1 : Math.ceil((fonte + 2) / w);
      const topo = emPe ? fonte + 4 : larguraDoTexto(maisLonga) + 4;
      const altura = seis ? 80 : 140;
      const base = topo + altura;
      const linhaI = base + fonte + 4;
      const linhaJ = linhaI + fonte + 2;
      const linhaP = linhaJ + fonte + 2;
      const linhaNumeros = linhaP + fonte + 4;
      const linhaFaixa = linhaNumeros + fonte + 4;
      const total = linhaFaixa + 4;
      const passoNumero = Math.max(1, Math.ceil(larguraDoTexto(String(ultimo).length) / w));
      geo = { w, fonte, emPe, passoRotulo, topo, altura, base, linhaI, linhaJ, linhaP, linhaNumeros, linhaFaixa, largura };
      svg = elemento('svg', { class: 'barras', width: largura, height: total, role: 'img',
        'aria-label': `Vetor de ${t.method}: uma barra por slot, de 0 a ${ultimo}, da altura da chave` }, desenho, true);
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
        elemento('rect', { class: 'resultado', x: e * w, y: base + 1, width: (d - e + 1) * w, height: 3 }, camadas.resultado, true);
      }
      barras = [];
      let direitaDoNumero = -Infinity;
      for (let s = 0; s <= ultimo; s++) {
        const g = elemento('g', { class: 'slot', 'data-slot': s }, camadas.barras, true);
        const barra = elemento('rect', { class: 'barra', x: s * w + (w >= 4 ? 0.5 : 0), width: Math.max(0.8, w - (w >= 4 ? 1 : 0)) }, g, true);
        let chave = null;
        if (s % passoRotulo === 0) {
          chave = elemento('text', { class: 'chave', 'font-size': fonte,
            'text-anchor': emPe ? 'middle' : 'start' }, g, true);
        }
        // A slot number where it fits whole after the one before it.
        const tw = larguraDoTexto(String(s).length);
        const centro = Math.min(Math.max((s + 0.5) * w, tw / 2), largura - tw / 2);
        if (s % passoNumero === 0 && centro - tw / 2 >= direitaDoNumero) {
          elemento('text', { class: 'numero', x: centro, y: linhaNumeros, 'font-size': fonte,
            'text-anchor': 'middle' }, g, true).textContent = s;
          direitaDoNumero = centro + tw / 2;
        }
        barras.push({ g, barra, chave });
      }
      arvore = null;
      if (t.heap || r.total.heapMax > 0) arvore = criaArvore(desenho, seis);
    }

    function alturaDa(chave) {
      if (chave === INT_MAX) return geo.altura;
      return 4 + (chave - r.menor) / (r.maior - r.menor) * (geo.altura - 4);
    }

    function faixaAtiva(estado) {
      if (estado.part) return ['partição', estado.part];
      const topo = estado.pilha[estado.pilha.length - 1];
      if (topo) return [topo.routine, topo];
      if (estado.heap) return ['heap', estado.heap];
      if (estado.cand) return ['candidatos', estado.cand];
      return null;
    }

    function heapDe(estado) {
      if (estado.heap) return estado.heap;
      if (t.method === 'heap') {
        let d = 0;
        for (let s = 1; s < estado.slots.length; s++) if (estado.slots[s] !== 0) d = s;
        return d > 0 ? { first: 1, last: d } : null;
      }
      return null;
    }

    function mostra(s) {
      const estado = estadoEm(r, s);
      const terminou = s >= r.passos;
      const e = s > 0 && !terminou ? t.events[s - 1] : (s === r.passos && s > 0 ? t.events[s - 1] : null);
      const atual = terminou ? null : e;
      const movidos = new Set(atual && atual.type === 'set' ? [atual.slot] : []);
      const comparados = new Set(atual && atual.type === 'cmp' ? [atual.a, atual.b].filter((x) => x >= 0) : []);
      const ativa = terminou ? null : faixaAtiva(estado);
      const heap = terminou && t.method !== 'heap' ? null : heapDe(estado);
      const emMaos = terminou ? 0 : estado.emMaos;
      const pivo = terminou ? 0 : (estado.part ? estado.part.pivo : estado.pivoSel);
      const naRegiao = (slot) => t.region && slot >= t.region[0] && slot <= t.region[1];
      const contagem = new Map();
      for (let slot = 1; slot <= ultimo; slot++) {
        const id = estado.slots[slot];
        if (id !== 0) contagem.set(id, (contagem.get(id) || 0) + 1);
      }
      const textos = [];
      barras.forEach(({ g, barra, chave }, slot) => {
        const id = estado.slots[slot];
        const k = estado.chaves[id];
        const estados = [];
        if (comparados.has(slot)) estados.push('comparado');
        if (movidos.has(slot)) estados.push('movido');
        if (emMaos !== 0 && id === emMaos) estados.push('em-maos');
        if (pivo !== 0 && id === pivo) estados.push('pivo');
        if (ativa && slot >= ativa[1].first && slot <= ativa[1].last) estados.push('faixa');
        if (naRegiao(slot)) estados.push('resultado');
        if (heap && t.method !== 'heap' && slot > heap.last && slot <= estado.heapMax && estado.heap) estados.push('fora-do-heap');
        if (!r.mantemPermutacao && slot >= 1 && id !== 0 && contagem.get(id) > 1) estados.push('perdido');
        const lista = estados.join(' ');
        if (g.getAttribute('data-estado') !== lista) g.setAttribute('data-estado', lista);
        const chaveTexto = id === 0 ? '' : String(k);
        if (g.getAttribute('data-chave') !== chaveTexto) g.setAttribute('data-chave', chaveTexto);
        g.setAttribute('class', 'slot ' + lista + (id === 0 ? ' vazio' : '') + (slot === 0 && id !== 0 ? ' sentinela' : ''));
        const h = id === 0 ? geo.altura : alturaDa(k);
        barra.setAttribute('y', geo.base - h);
        barra.setAttribute('height', h);
        if (chave) {
          chave.textContent = rotulo(r, estado, id);
          const x = (slot + 0.5) * geo.w;
          if (geo.emPe) {
            chave.setAttribute('x', x);
            chave.setAttribute('y', geo.base - h - 3);
          } else {
            chave.setAttribute('transform', `translate(${x + geo.fonte * 0.35},${geo.base - h - 3}) rotate(-90)`);
          }
        }
        if (slot >= 1 || id !== 0) textos.push(`${slot}: ${id === 0 ? 'vazio' : rotulo(r, estado, id)}${estados.length ? ' (' + estados.join(', ') + ')' : ''}`);
      });
      lista.textContent = textos.join('; ');

      // The active range, its bounds, the scans, the pivot and the heap's boundary.
      const w = geo.w;
      if (ativa) {
        const [nome, f] = ativa;
        camadas.faixa.setAttribute('x', f.first * w);
        camadas.faixa.setAttribute('width', Math.max(0, (f.last - f.first + 1) * w));
        const texto = `${nome} ${f.first}..${f.last}`;
        const meio = (f.first + f.last + 1) / 2 * w;
        const metade = texto.length * geo.fonte * 0.31;
        camadas.rotuloFaixa.textContent = texto;
        camadas.rotuloFaixa.setAttribute('x', Math.min(Math.max(meio - metade, 0), geo.largura - 2 * metade));
      } else {
        camadas.faixa.setAttribute('width', 0);
        camadas.rotuloFaixa.textContent = '';
      }
      const marca = (el, slot, texto) => {
        if (slot === null || slot < 0 || slot > ultimo) { el.textContent = ''; return; }
        el.textContent = texto;
        el.setAttribute('x', (slot + 0.5) * w);
      };
      if (!terminou && estado.part) {
        marca(camadas.i, estado.part.i, 'i');
        marca(camadas.j, estado.part.j, 'j');
      } else if (atual && atual.type === 'partitioned') {
        marca(camadas.i, atual.i, 'i');
        marca(camadas.j, atual.j, 'j');
      } else {
        marca(camadas.i, null); marca(camadas.j, null);
      }
      const slotDoPivo = pivo !== 0 ? slotDe(estado, pivo) : -1;
      marca(camadas.p, slotDoPivo >= 0 ? slotDoPivo : null, 'P');
      if (heap && t.method !== 'heap' && estado.heap) {
        const x = (heap.last + 1) * w;
        camadas.fronteira.setAttribute('x1', x);
        camadas.fronteira.setAttribute('x2', x);
        camadas.fronteira.setAttribute('visibility', 'visible');
      } else {
        camadas.fronteira.setAttribute('visibility', 'hidden');
      }

      // The item in hand, named and steady until it is put down.
      mao.classList.toggle('cheia', emMaos !== 0);
      mao.setAttribute('data-item', emMaos);
      mao.innerHTML = '';
      elemento('span', {}, mao).textContent = 'item em mãos:';
      elemento('span', { class: 'chave' }, mao).textContent = emMaos !== 0 ? rotulo(r, estado, emMaos) : '—';

      if (arvore) arvore(estado, heap, comparados, movidos, terminou);

      const partes = [`Comparações: ${estado.cmp} de ${r.total.cmp}`, `Movimentos: ${estado.set} de ${r.total.set}`];
      if (t.method !== 'heap') partes.push(`Limite inferior: ${r.limite}`);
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
      if (!terminou && estado.heap) notas.push(`heap nos slots ${estado.heap.first}..${estado.heap.last}` + (estado.heapMax > estado.heap.last ? `, já extraídos ${estado.heap.last + 1}..${estado.heapMax}` : ''));
      if (!terminou && estado.cand) notas.push(`candidatos ${estado.cand.first}..${estado.cand.last}`);
      if (!r.mantemPermutacao) {
        const duplicados = [...contagem].filter(([, n]) => n > 1).map(([id]) => rotulo(r, estado, id));
        const perdidos = t.items.map((item) => item.id).filter((id) => !contagem.has(id) && id !== emMaos && estado.slots[0] !== id)
          .map((id) => rotulo(r, estado, id));
        if (duplicados.length) notas.push('em dois slots: ' + duplicados.join(', '));
        if (perdidos.length) notas.push('perdidos: ' + perdidos.join(', '));
      }
      estrutura.textContent = notas.join('; ');

      secao.classList.toggle('terminado', terminou);
      secao.setAttribute('data-step', Math.min(s, r.passos));
      secao.setAttribute('data-done', terminou ? 'true' : 'false');
      estadoTexto.textContent = terminou ? `terminou: ${r.total.cmp} comparações` : '';
      const linhaNarrada = narra(r, Math.min(s, r.passos + 1), estado);
      if (narracaoDaVista) narracaoDaVista.textContent = terminou && s > r.passos ? '' : linhaNarrada;
      return { linha: linhaNarrada, estado, evento: atual };
    }

    monta();
    return { mostra, secao, estadoTexto, r, monta };
  }

  // The heap as a tree of the slots it holds now: slot first + i - 1 has children at 2i and 2i + 1.
  function criaArvore(pai, seis) {
    const largura = Math.max(120, Math.floor(pai.clientWidth || 600));
    const svg = elemento('svg', { class: 'arvore', width: largura, height: 10, role: 'img',
      'aria-label': 'O heap como árvore' }, pai, true);
    let desenhado = '';
    let nos = new Map();
    return function (estado, heap, comparados, movidos, terminou) {
      const chaveDoDesenho = heap ? heap.first + ':' + heap.last : '';
      if (chaveDoDesenho !== desenhado) {
        desenhado = chaveDoDesenho;
        svg.innerHTML = '';
        nos = new Map();
        if (!heap || heap.last < heap.first) { svg.setAttribute('height', 10); return; }
        const tamanho = heap.last - heap.first + 1;
        const niveis = Math.floor(Math.log2(tamanho)) + 1;
        const folhas = Math.pow(2, niveis - 1);
        const raio = Math.max(3, Math.min(seis ? 10 : 14, largura / folhas / 2 - 1));
        const passoY = Math.max(26, raio * 2 + 12);
        svg.setAttribute('height', niveis * passoY + 6);
        const posicao = (i) => {
          const nivel = Math.floor(Math.log2(i));
          const j = i - Math.pow(2, nivel);
          return [(j + 0.5) * largura / Math.pow(2, nivel), nivel * passoY + raio + 3];
        };
        for (let i = 2; i <= tamanho; i++) {
          const [x1, y1] = posicao(Math.floor(i / 2));
          const [x2, y2] = posicao(i);
          elemento('line', { x1, y1, x2, y2 }, svg, true);
        }
        for (let i = 1; i <= tamanho; i++) {
          const [x, y] = posicao(i);
          const slot = heap.first + i - 1;
          const g = elemento('g', { class: 'no', 'data-slot': slot }, svg, true);
          elemento('circle', { cx: x, cy: y, r: raio }, g, true);
          const texto = raio >= 9 ? elemento('text', { x, y: y + 4, 'text-anchor': 'middle', 'font-size': Math.min(12, raio) }, g, true) : null;
          nos.set(slot, { g, texto });
        }
      }
      for (const [slot, { g, texto }] of nos) {
        const id = estado.slots[slot];
        const chave = id === 0 ? '' : String(estado.chaves[id]);
        g.setAttribute('data-chave', chave);
        g.setAttribute('class', 'no' + (!terminou && comparados.has(slot) ? ' comparado' : '') + (!terminou && movidos.has(slot) ? ' movido' : ''));
        if (texto) texto.textContent = chave === String(INT_MAX) ? 'MAX' : chave;
      }
    };
  }

  // ---------------------------------------------------------------- the code beside the run

  const definicoes = new Map();  // function name -> { arquivo, inicio, fim } in lines
  const linhasDe = {};
  for (const [arquivo, texto] of Object.entries(fontes)) {
    const linhas = texto.split('\n');
    linhasDe[arquivo] = linhas;
    linhas.forEach((linha, n) => {
      const achado = /^[A-Za-z][\w:<>, *&]*?\b([a-z]\w*)\(/.exec(linha);
      if (!achado || linha.startsWith('constexpr long long') || definicoes.has(achado[1])) return;
      let inicio = n;
      while (inicio > 0 && /^template\b/.test(linhas[inicio - 1])) inicio--;
      let fim = n;
      while (fim < linhas.length - 1 && linhas[fim] !== '}') fim++;
      definicoes.set(achado[1], { arquivo, inicio, fim });
    });
  }
  let arquivoMostrado = null;
  let funcaoMostrada = null;

  function funcaoAtual(r, estado, e) {
    const m = r.t.method;
    if (m === 'heap') return null;
    if (estado.part || (e && e.type === 'partitioned')) return 'particao';
    const topo = estado.pilha[estado.pilha.length - 1];
    if (topo) return FUNCOES_DAS_ROTINAS[topo.routine] || topo.routine;
    if (e && e.type === 'leave') return FUNCOES_DAS_ROTINAS[e.routine] || e.routine;
    if (m === 'heapsortParcial') {
      if (!estado.heap) return 'constroiHeap';
      return e && e.type === 'cmp' ? 'peneiraAbaixo' : 'heapsortParcial';
    }
    if (m === 'insercaoParcial' || m === 'insercaoParcial2') {
      const entrada = m === 'insercaoParcial2' && e && e.type === 'cmp' && e.b === r.t.k && e.a > r.t.k;
      return e && e.type === 'cmp' && !entrada ? 'abreEspaco' : m;
    }
    if (m === 'quicksortParcial') return 'ordena';
    return m;
  }

  function mostraCodigo(r, estado, e) {
    const painel = $('fonte');
    const nome = funcaoAtual(r, estado, e);
    const def = nome ? definicoes.get(nome) : null;
    if (!def) {
      if (funcaoMostrada !== null || arquivoMostrado === null) {
        painel.textContent = Object.keys(fontes).length === 0 ? 'Esta página não traz o código.'
          : 'O código do heap (ordenacaointerna/heap/FPHeapMin.cpp) não está nesta página.';
        $('funcao-atual').textContent = '';
        arquivoMostrado = '';
        funcaoMostrada = null;
      }
      return;
    }
    if (def.arquivo !== arquivoMostrado) {
      painel.innerHTML = '';
      linhasDe[def.arquivo].forEach((linha) => {
        elemento('span', { class: 'linha' }, painel).textContent = linha === '' ? ' ' : linha;
      });
      arquivoMostrado = def.arquivo;
      funcaoMostrada = null;
    }
    if (nome !== funcaoMostrada) {
      const linhas = painel.children;
      for (let i = 0; i < linhas.length; i++) linhas[i].classList.toggle('atual', i >= def.inicio && i <= def.fim);
      painel.scrollTop = Math.max(0, linhas[def.inicio].offsetTop - painel.offsetTop - 4);
      $('funcao-atual').textContent = `${def.arquivo}, função ${nome} (destacada)`;
      funcaoMostrada = nome;
    }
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
    if (!r || r.t.method === 'heap') { $('limite').textContent = 'O heap não tem limite de comparações a mostrar aqui.'; return; }
    const { n, k } = r.t;
    const L = r.limite;
    let texto = `Para n = ${n} e k = ${k}, qualquer método que só compara precisa de pelo menos ${L} comparações: ` +
      `há n!/(n−k)! respostas possíveis (quais k itens, e em que ordem), cada comparação no máximo divide as ` +
      `possibilidades ao meio, o que dá ⌈log₂(n!/(n−k)!)⌉; e todo item, menos o menor, precisa perder uma ` +
      `comparação, o que dá n − 1. `;
    if (rastros.length === 1) {
      const feitas = estados[0].cmp;
      texto += `Até aqui: ${feitas} comparações (${L > 0 ? numero(feitas / L, 2) : '—'} vezes o limite); a execução inteira faz ${r.total.cmp}.`;
    }
    $('limite').textContent = texto;
  }

  function mostraCorrida() {
    const secao = $('corrida');
    const tabelaCorrida = $('tabela-corrida');
    secao.hidden = rastros.length < 2;
    if (secao.hidden) return;
    tabelaCorrida.innerHTML = '';
    elemento('caption', { class: 'sr-only' }, tabelaCorrida).textContent = 'Comparações e movimentos de cada método, e a razão para o limite inferior';
    const cabeca = elemento('tr', {}, elemento('thead', {}, tabelaCorrida));
    for (const c of ['Método', 'Comparações', 'Movimentos', 'Razão ao limite inferior']) elemento('th', { scope: 'col' }, cabeca).textContent = c;
    const corpo = elemento('tbody', {}, tabelaCorrida);
    for (const r of rastros) {
      const tr = elemento('tr', {}, corpo);
      elemento('th', { scope: 'row' }, tr).textContent = r.t.method;
      elemento('td', {}, tr).textContent = r.total.cmp;
      elemento('td', {}, tr).textContent = r.total.set;
      elemento('td', {}, tr).textContent = r.limite > 0 ? numero(r.total.cmp / r.limite, 2) : '—';
    }
  }

  // ---------------------------------------------------------------- stepping

  function carrega(novo) {
    documento = novo;
    rastros = documento.traces.map(prepara);
    const seis = rastros.length > 1;
    const vistas = $('vistas');
    vistas.innerHTML = '';
    vistas.classList.toggle('seis', seis);
    visoes = rastros.map((r) => criaVista(r, vistas, seis));
    ultimoPasso = Math.max(0, ...rastros.map((r) => r.passos));
    raiz.setAttribute('data-passos', ultimoPasso);
    respondidas.clear();
    placar = { certas: 0, feitas: 0 };
    fechaPergunta();
    mostraPlacar();
    arquivoMostrado = null;
    funcaoMostrada = null;
    $('codigo').hidden = seis;
    // The questions follow one method's run.
    caixaQuiz.disabled = seis;
    if (seis) caixaQuiz.checked = false;
    const t = rastros[0] ? rastros[0].t : null;
    $('resumo').textContent = !t ? 'Nenhum rastro.'
      : seis ? `Os seis métodos sobre as mesmas ${t.n} chaves, com k = ${t.k}, um passo de cada vez: cada passo é um evento da execução real.`
        : t.method === 'heap' ? `As operações do heap sobre ${t.n} chaves; cada passo é um evento da execução real.`
          : `${t.method} sobre ${t.n} chaves, com k = ${t.k}; cada passo é um evento da execução real (comparação, movimento ou estrutura).`;
    mostraExplicacao();
    mostraCorrida();
    preencheFormulario();
  }

  function vaiPara(s) {
    passoAtual = Math.max(0, Math.min(ultimoPasso, s));
    const resultados = visoes.map((v) => v.mostra(passoAtual));
    const seis = visoes.length > 1;
    if (seis) {
      const menor = Math.min(...rastros.map((r) => r.passos));
      visoes.forEach((v) => {
        const primeiro = v.r.passos === menor && passoAtual >= menor;
        v.secao.classList.toggle('primeiro', primeiro);
        if (primeiro) v.estadoTexto.textContent += ' (primeiro)';
      });
    }
    raiz.setAttribute('data-passo', passoAtual);
    $('passo').textContent = `Passo ${passoAtual} de ${ultimoPasso}`;
    const linha = seis
      ? (passoAtual >= ultimoPasso ? 'Fim da corrida.' : `${visoes.filter((v, i) => passoAtual >= rastros[i].passos).length} de 6 métodos terminaram.`)
      : (resultados[0] ? resultados[0].linha : '');
    const narracao = $('narracao');
    narracao.textContent = '';
    elemento('span', { class: 'sr-only' }, narracao).textContent = `Passo ${passoAtual} de ${ultimoPasso}. `;
    narracao.append(linha);
    if (!seis && resultados[0]) mostraCodigo(rastros[0], resultados[0].estado, resultados[0].evento);
    mostraLimite(resultados.map((x) => x.estado));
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
    if (relogio !== null) clearTimeout(relogio);
    relogio = null;
    botaoTocar.textContent = '▶ Tocar';
    botaoTocar.setAttribute('aria-pressed', 'false');
    $('narracao').setAttribute('aria-live', 'polite');
    escreveEndereco();
  }

  function taxa() { return Number(velocidade.value); }

  // Steps follow the clock: each tick shows the step the time since the start calls for, so a slow
  // frame skips steps rather than falling behind.
  function tique() {
    relogio = null;
    if (!tocando) return;
    const alvo = passoDoInicio + Math.floor((performance.now() - inicioDoToque) * taxa() / 1000);
    if (alvo > passoAtual && !avancaAte(alvo)) { para(); return; }
    if (passoAtual >= ultimoPasso) { para(); return; }
    const proximo = inicioDoToque + (passoAtual - passoDoInicio + 1) * 1000 / taxa();
    relogio = setTimeout(tique, Math.max(4, Math.min(1000 / 60, proximo - performance.now())));
  }

  function toca() {
    if (passoAtual >= ultimoPasso) vaiPara(0);
    tocando = true;
    inicioDoToque = performance.now();
    passoDoInicio = passoAtual;
    botaoTocar.textContent = '■ Pausar';
    botaoTocar.setAttribute('aria-pressed', 'true');
    // Read out while playing, the steps would drown each other: the narration speaks on pause.
    $('narracao').setAttribute('aria-live', 'off');
    relogio = setTimeout(tique, 1000 / taxa());
  }

  function mostraVelocidade() {
    $('por-segundo').textContent = `${velocidade.value} ${velocidade.value === '1' ? 'passo' : 'passos'}/s`;
    velocidade.setAttribute('aria-valuetext', $('por-segundo').textContent);
  }

  // ---------------------------------------------------------------- questions, asked

  function abrePergunta(p, q) {
    perguntaAberta = { p, q };
    const caixa = $('pergunta');
    caixa.hidden = false;
    caixa.setAttribute('data-aberta', 'true');
    $('retorno').textContent = '';
    const entrada = $('resposta');
    entrada.value = '';
    let texto;
    let dica;
    if (q.tipo === 'comparacao') {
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
    entrada.focus();
  }

  function fechaPergunta() {
    perguntaAberta = null;
    $('pergunta').hidden = true;
    $('pergunta').removeAttribute('data-aberta');
  }

  function mostraPlacar() {
    const el = $('placar');
    el.hidden = placar.feitas === 0;
    el.textContent = `Acertos: ${placar.certas} de ${placar.feitas}`;
  }

  function responde(pulou) {
    if (!perguntaAberta) return;
    const { p, q } = perguntaAberta;
    const numeros = ($('resposta').value.match(/-?\d+/g) || []).map(Number);
    let certo = false;
    let correta;
    if (q.tipo === 'comparacao') {
      certo = numeros.length === 2 && numeros.sort((a, b) => a - b).every((x, i) => x === q.resposta[i]);
      correta = `os slots ${q.resposta[0]} e ${q.resposta[1]}`;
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
    $('retorno').textContent = pulou ? `Pulada: era ${correta}.` : certo ? `Certo: ${correta}.` : `Não: era ${correta}.`;
    perguntaAberta = null;
    $('pergunta').hidden = false;
    $('pergunta').removeAttribute('data-aberta');
    vaiPara(p);
    $('proximo').focus();
  }

  // ---------------------------------------------------------------- the form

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
    $('k').value = e.k === '0' ? '1' : e.k;
    const metodo = $('metodo');
    metodo.value = [...metodo.options].some((o) => o.value === e.metodo) ? e.metodo : metodo.options[0].value;
  }

  function marcaErro(id, mensagem) {
    const campo = $(id);
    if (mensagem) campo.setAttribute('aria-invalid', 'true');
    else campo.removeAttribute('aria-invalid');
    $('erro-' + id).textContent = mensagem || '';
    return !mensagem;
  }

  function leInteiro(texto, menor, maior) {
    if (!/^-?\d+$/.test(texto)) return null;
    const v = Number(texto);
    return v >= menor && v <= maior ? v : null;
  }

  // The form's keys, k and method, checked; null after marking what is wrong.
  function leFormulario() {
    const partes = $('chaves').value.split(/[\s,;]+/).filter((p) => p !== '');
    let chaves = null;
    let erroChaves = '';
    const ruim = partes.find((p) => leInteiro(p, INT_MIN, INT_MAX) === null);
    if (partes.length === 0) erroChaves = 'Digite ao menos uma chave, por exemplo: 5 1 4 2 3.';
    else if (ruim !== undefined) {
      erroChaves = /^-?\d+$/.test(ruim)
        ? `«${ruim}» não cabe num int (de −2147483648 a 2147483647).`
        : `«${ruim}» não é um número inteiro; separe as chaves por espaços ou vírgulas.`;
    } else if (partes.length > maximoDeItens) erroChaves = `No máximo ${maximoDeItens} chaves; há ${partes.length}.`;
    else chaves = partes.map(Number);
    const okChaves = marcaErro('chaves', erroChaves);
    const n = chaves ? chaves.length : maximoDeItens;
    const k = leInteiro($('k').value.trim(), 1, n);
    const okK = marcaErro('k', k === null ? `k deve ser um inteiro de 1 a ${n}${chaves ? ' (o número de chaves)' : ''}.` : '');
    const metodo = $('metodo').value;
    const okMetodo = marcaErro('metodo', metodo === 'todos' || nomesDosMetodos.includes(metodo) ? '' : 'Escolha um método.');
    if (!okChaves || !okK || !okMetodo) return null;
    return { metodo, k: String(k), chaves: chaves.join(',') };
  }

  function rodaNaBiblioteca(argumentos) {
    return modulo.ccall('sorttraceRastreia', 'string', ['string'], [argumentos.join('\n')]);
  }

  function executa(pedido, passo) {
    const saida = rodaNaBiblioteca([pedido.metodo, pedido.k, ...pedido.chaves.split(',')]);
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
      ? { metodo: p.get('metodo') || '', k: p.get('k') || '', chaves: p.get('chaves') || '' } : null;
    const passo = /^\d+$/.test(p.get('passo') || '') ? Number(p.get('passo')) : 0;
    return { pedido, passo };
  }

  function escreveEndereco() {
    // Until the address has been read, it still names the run to open.
    if (!raiz.hasAttribute('data-pronto')) return;
    ultimoEndereco = performance.now();
    const e = pedidoEmbutido();
    if (!e) return;
    const hash = `#metodo=${encodeURIComponent(e.metodo)}&k=${e.k}&chaves=${e.chaves}&passo=${passoAtual}`;
    if (location.hash !== hash) history.replaceState(null, '', hash);
  }

  function mesmoPedido(a, b) {
    return a && b && a.metodo === b.metodo && a.k === b.k && a.chaves.split(',').map(Number).join(',') === b.chaves.split(',').map(Number).join(',');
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
      $('k').value = pedido.k;
      $('metodo').value = pedido.metodo;
      const lido = leFormulario();
      if (lido && executa(lido, passo)) return;
    }
    vaiPara(passo);
  }

  // ---------------------------------------------------------------- start

  function liga() {
    const metodo = $('metodo');
    for (const nome of nomesDosMetodos) elemento('option', { value: nome }, metodo).textContent = nome;
    elemento('option', { value: 'todos' }, metodo).textContent = 'todos (os seis numa corrida)';
    criaDefinicoes();
    criaLegenda();
    // On a phone the run comes first: the form and the legend open at a touch.
    if (window.matchMedia('(max-width: 700px)').matches) {
      $('caixa-formulario').open = false;
      $('legenda').open = false;
    }
    mostraVelocidade();

    $('primeiro').addEventListener('click', () => vaiPara(0));
    $('anterior').addEventListener('click', () => vaiPara(passoAtual - 1));
    $('proximo').addEventListener('click', () => avancaAte(passoAtual + 1));
    $('ultimo').addEventListener('click', () => vaiPara(ultimoPasso));
    botaoTocar.addEventListener('click', () => (tocando ? para() : toca()));
    velocidade.addEventListener('input', () => {
      mostraVelocidade();
      if (tocando) { inicioDoToque = performance.now(); passoDoInicio = passoAtual; }
    });
    caixaQuiz.addEventListener('change', () => { if (!caixaQuiz.checked) fechaPergunta(); });
    $('form-pergunta').addEventListener('submit', (evento) => { evento.preventDefault(); responde(false); });
    $('pular').addEventListener('click', () => responde(true));
    $('formulario').addEventListener('submit', (evento) => {
      evento.preventDefault();
      if (!modulo) return;
      const pedido = leFormulario();
      if (pedido) executa(pedido, 0);
    });
    $('sortear').addEventListener('click', sorteia);
    document.addEventListener('keydown', (evento) => {
      const alvo = evento.target;
      if (alvo.closest && alvo.closest('input, select, textarea, summary')) return;
      if (evento.key === ' ' && alvo.closest && alvo.closest('button')) return;
      if (evento.altKey || evento.ctrlKey || evento.metaKey) return;
      const acoes = { ArrowRight: () => avancaAte(passoAtual + 1), ArrowLeft: () => vaiPara(passoAtual - 1),
        Home: () => vaiPara(0), End: () => vaiPara(ultimoPasso), ' ': () => (tocando ? para() : toca()) };
      const acao = acoes[evento.key];
      if (!acao) return;
      evento.preventDefault();
      acao();
    });
    window.addEventListener('hashchange', () => {
      if (performance.now() - ultimoEndereco < 50) return;
      abreEndereco();
    });
    let esperando = false;
    let larguraVista = $('vistas').clientWidth;
    new ResizeObserver(() => {
      if (esperando || $('vistas').clientWidth === larguraVista) return;
      esperando = true;
      requestAnimationFrame(() => {
        esperando = false;
        larguraVista = $('vistas').clientWidth;
        visoes.forEach((v) => v.monta());
        vaiPara(passoAtual);
      });
    }).observe($('vistas'));

    carrega(documento);
    const pronta = () => { raiz.setAttribute('data-pronto', 'true'); escreveEndereco(); };
    const semFormulario = () => {
      $('sem-formulario').hidden = false;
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
