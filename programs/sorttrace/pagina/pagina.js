'use strict';
// Plays a trace written by sorttrace: the trace is the JSON inside the element #dados.
// A step is the events up to and including a comparison or a key change; an operation mark
// starts a step of its own. Step s of the page shows the slots after the first s steps, with the
// last of them highlighted.
(function () {
  const SVG = 'http://www.w3.org/2000/svg';
  const INT_MAX = 2147483647;
  const FOTO = 64;  // a copy of the state every FOTO steps keeps going back cheap

  const documento = JSON.parse(document.getElementById('dados').textContent);
  const rastros = documento.traces.map(prepara);
  const seis = rastros.length > 1;
  const ultimoPasso = Math.max(...rastros.map((r) => r.passos.length));
  let passoAtual = 0;
  let relogio = null;

  function novoEstado(t) {
    const chaves = [0];
    for (const item of t.items) chaves[item.id] = item.key;
    return { slots: t.initial.slice(), chaves, cmp: 0, set: 0, op: null };
  }

  function copia(estado) {
    return { slots: estado.slots.slice(), chaves: estado.chaves.slice(), cmp: estado.cmp,
      set: estado.set, op: estado.op };
  }

  function aplica(estado, passo) {
    for (const e of passo) {
      if (e.type === 'set') { estado.slots[e.slot] = e.id; estado.set++; }
      else if (e.type === 'cmp') estado.cmp++;
      else if (e.type === 'key') estado.chaves[e.id] = e.key;
      else if (e.type === 'op') estado.op = e;
    }
  }

  function prepara(t) {
    const passos = [];
    let atual = [];
    for (const e of t.events) {
      if (e.type === 'op' && atual.length > 0) { passos.push(atual); atual = []; }
      atual.push(e);
      if (e.type === 'cmp' || e.type === 'key') { passos.push(atual); atual = []; }
    }
    if (atual.length > 0) passos.push(atual);
    const estado = novoEstado(t);
    const fotos = [copia(estado)];
    passos.forEach((passo, i) => {
      aplica(estado, passo);
      if ((i + 1) % FOTO === 0) fotos.push(copia(estado));
    });
    const valores = t.items.map((item) => item.key);
    for (const e of t.events) if (e.type === 'key') valores.push(e.key);
    const finitos = valores.filter((v) => v !== INT_MAX);
    const menor = Math.min(0, ...finitos);
    const maior = Math.max(1, ...finitos);
    return { t, passos, fotos, total: estado, menor, maior };
  }

  // The state after the first s steps of r (s beyond the end: the end).
  function estadoEm(r, s) {
    s = Math.min(s, r.passos.length);
    const base = Math.floor(s / FOTO);
    const estado = copia(r.fotos[base]);
    for (let i = base * FOTO; i < s; i++) aplica(estado, r.passos[i]);
    return estado;
  }

  function elemento(nome, atributos, pai, svg) {
    const el = svg ? document.createElementNS(SVG, nome) : document.createElement(nome);
    for (const [a, v] of Object.entries(atributos || {})) el.setAttribute(a, v);
    if (pai) pai.appendChild(el);
    return el;
  }

  function textoDaChave(chave) { return chave === INT_MAX ? 'MAX' : String(chave); }

  function descreveSlot(slot, emMaos) {
    if (slot < 0) return 'em maos';
    return (emMaos ? 'em maos, ' : '') + (slot === 0 ? 'slot 0, a sentinela' : 'slot ' + slot);
  }

  function descreveOperacao(e) {
    return e.name + (e.args.length > 0 ? '(' + e.args.join(', ') + ')' : '');
  }

  // One line on the last step shown, for the status line and screen readers.
  function narra(r, s, estado) {
    if (s === 0) return 'inicio: ' + (r.t.n) + ' itens';
    const passo = r.passos[Math.min(s, r.passos.length) - 1];
    const partes = [];
    const movidos = [];
    for (const e of passo) {
      if (e.type === 'op') partes.push('operacao ' + descreveOperacao(e));
      else if (e.type === 'set') {
        movidos.push(e.id === 0 ? 'slot ' + e.slot + ' fica vazio'
          : 'slot ' + e.slot + ' recebe ' + textoDaChave(estado.chaves[e.id]));
      } else if (e.type === 'key') {
        partes.push(movidos.splice(0).join(', '));
        partes.push('o item ' + e.id + ' passa a ter chave ' + textoDaChave(e.key));
      } else if (e.type === 'cmp') {
        partes.push(movidos.splice(0).join(', '));
        const relacao = e.sign < 0 ? 'menor que' : e.sign > 0 ? 'maior que' : 'igual a';
        partes.push('compara ' + textoDaChave(estado.chaves[e.x]) + ' (' + descreveSlot(e.a, e.hand === 1) +
          ') com ' + textoDaChave(estado.chaves[e.y]) + ' (' + descreveSlot(e.b, e.hand === 2) + '): ' +
          relacao);
      }
    }
    partes.push(movidos.join(', '));
    if (s >= r.passos.length) partes.push('fim');
    return partes.filter((p) => p !== '').join('; ');
  }

  function criaVista(r, pai) {
    const t = r.t;
    const ultimo = t.initial.length - 1;
    const secao = elemento('section', { class: 'vista', 'data-method': t.method }, pai);
    const h2 = elemento('h2', {}, secao);
    h2.textContent = t.method + (t.method === 'heap' ? '' : ' (k = ' + t.k + ')');
    const estadoTexto = elemento('span', { class: 'estado' }, h2);
    const contadores = elemento('div', { class: 'contadores' }, secao);
    const linha = elemento('div', { class: 'linha' }, secao);
    const aparte = elemento('div', { class: 'aparte', 'aria-hidden': 'true' }, linha);
    const rolagem = elemento('div', { class: 'rolagem' }, linha);

    const largura = seis ? Math.max(10, Math.min(26, Math.floor(560 / (ultimo + 1))))
      : Math.max(14, Math.min(40, Math.floor((t.heap ? 600 : 1100) / (ultimo + 1))));
    const altura = seis ? 90 : 170;
    const topo = 18;
    const fonte = Math.max(7, Math.min(12, Math.floor(largura * 0.5)));
    const maisLonga = Math.max(...r.t.items.map((i) => textoDaChave(i.key).length), 3);
    const gira = maisLonga * fonte * 0.6 > largura;
    const svg = elemento('svg', { class: 'barras', width: (ultimo + 1) * largura,
      height: topo + altura + 30, role: 'img', 'aria-label': 'slots 0 a ' + ultimo }, rolagem, true);
    if (t.region) {
      const [e, d] = t.region;
      elemento('rect', { class: 'regiao', x: e * largura, y: 0, width: (d - e + 1) * largura,
        height: topo + altura + 30 }, svg, true);
    }
    const barras = [];
    for (let s = 0; s <= ultimo; s++) {
      const g = elemento('g', { class: 'slot', 'data-slot': s }, svg, true);
      const barra = elemento('rect', { class: 'barra', x: s * largura + 1, width: largura - 2 }, g, true);
      const chave = elemento('text', { class: 'chave', 'font-size': fonte,
        'text-anchor': gira ? 'start' : 'middle' }, g, true);
      const numero = elemento('text', { class: 'numero', x: (s + 0.5) * largura,
        y: topo + altura + 14, 'font-size': fonte, 'text-anchor': 'middle' }, g, true);
      numero.textContent = s;
      barras.push({ g, barra, chave });
    }

    let arvore = null;
    if (t.heap && !seis) arvore = criaArvore(r, linha);

    function alturaDa(chave) {
      if (chave === INT_MAX) return altura;
      return 6 + (chave - r.menor) / (r.maior - r.menor) * (altura - 6);
    }

    function mostra(s) {
      const estado = estadoEm(r, s);
      const passo = s > 0 ? r.passos[Math.min(s, r.passos.length) - 1] : [];
      const movidos = new Set(passo.filter((e) => e.type === 'set').map((e) => e.slot));
      const cmp = passo.find((e) => e.type === 'cmp');
      const comparados = new Set(cmp ? [cmp.a, cmp.b].filter((x) => x >= 0) : []);
      // The side kept in hand: 1 the receiver, 2 the argument.
      const emMaos = cmp && cmp.hand !== 0 ? (cmp.hand === 1 ? cmp.x : cmp.y) : 0;
      barras.forEach(({ g, barra, chave }, slot) => {
        const id = estado.slots[slot];
        const k = estado.chaves[id];
        g.setAttribute('data-item', id);
        g.setAttribute('data-key', id === 0 ? '' : k);
        g.classList.toggle('vazio', id === 0);
        g.classList.toggle('sentinela', slot === 0 && id !== 0);
        g.classList.toggle('movido', movidos.has(slot));
        g.classList.toggle('comparado', comparados.has(slot));
        g.classList.toggle('emMaos', emMaos !== 0 && id === emMaos);
        const h = id === 0 ? altura : alturaDa(k);
        barra.setAttribute('y', topo + altura - h);
        barra.setAttribute('height', h);
        chave.textContent = id === 0 ? '' : textoDaChave(k);
        const x = (slot + 0.5) * largura;
        const y = topo + altura - h - 3;
        if (gira) {
          chave.setAttribute('transform', 'translate(' + (x + fonte * 0.35) + ',' + (topo + altura - 4) + ') rotate(-90)');
          chave.setAttribute('fill', '#fff');
        } else {
          chave.setAttribute('x', x);
          chave.setAttribute('y', y);
        }
      });
      aparte.classList.toggle('cheio', emMaos !== 0);
      aparte.setAttribute('data-item', emMaos);
      aparte.innerHTML = '';
      elemento('div', {}, aparte).textContent = 'em maos';
      elemento('div', { class: 'chave' }, aparte).textContent =
        emMaos !== 0 ? textoDaChave(estado.chaves[emMaos]) : '-';
      if (arvore) arvore(estado, movidos, comparados);

      const total = r.total;
      const partes = ['Comparacoes: ' + estado.cmp + ' de ' + total.cmp,
        'Movimentos: ' + estado.set + ' de ' + total.set];
      if (estado.op && t.method === 'heap') partes.push('Operacao: ' + descreveOperacao(estado.op));
      contadores.innerHTML = '';
      for (const p of partes) elemento('span', {}, contadores).textContent = p;
      const terminou = s >= r.passos.length;
      secao.classList.toggle('terminado', terminou);
      secao.setAttribute('data-step', Math.min(s, r.passos.length));
      secao.setAttribute('data-done', terminou ? 'true' : 'false');
      estadoTexto.textContent = terminou ? 'terminou em ' + total.cmp + ' comparacoes' : '';
      if (!seis && cmp && cmp[1] >= 0) {
        const x = cmp[1] * largura;
        if (x < rolagem.scrollLeft || x > rolagem.scrollLeft + rolagem.clientWidth - largura)
          rolagem.scrollLeft = Math.max(0, x - rolagem.clientWidth / 2);
      }
      return narra(r, s, estado);
    }
    return { mostra, secao, estadoTexto, r };
  }

  // The heap as a tree of slots 1..ultimo: slot s has children 2s and 2s + 1.
  function criaArvore(r, pai) {
    const t = r.t;
    const ultimo = t.initial.length - 1;
    const niveis = Math.floor(Math.log2(ultimo)) + 1;
    const largura = Math.max(300, Math.pow(2, niveis - 1) * 26);
    const passoY = 52;
    const svg = elemento('svg', { class: 'tree', width: largura, height: niveis * passoY + 10,
      role: 'img', 'aria-label': 'o heap como arvore' }, elemento('div', { class: 'rolagem' }, pai), true);
    const posicao = (s) => {
      const nivel = Math.floor(Math.log2(s));
      const i = s - Math.pow(2, nivel);
      return [(i + 0.5) * largura / Math.pow(2, nivel), nivel * passoY + 22];
    };
    const linhas = [];
    for (let s = 2; s <= ultimo; s++) {
      const [x1, y1] = posicao(Math.floor(s / 2));
      const [x2, y2] = posicao(s);
      linhas[s] = elemento('line', { x1, y1, x2, y2 }, svg, true);
    }
    const nos = [];
    for (let s = 1; s <= ultimo; s++) {
      const [x, y] = posicao(s);
      const g = elemento('g', { class: 'no', 'data-slot': s }, svg, true);
      elemento('circle', { cx: x, cy: y, r: 13 }, g, true);
      const texto = elemento('text', { x, y: y + 4, 'font-size': 11, 'text-anchor': 'middle' }, g, true);
      nos[s] = { g, texto };
    }
    const [e, d] = t.region || [0, -1];
    return function (estado, movidos, comparados) {
      for (let s = 1; s <= ultimo; s++) {
        const id = estado.slots[s];
        const { g, texto } = nos[s];
        g.style.display = id === 0 ? 'none' : '';
        if (linhas[s]) linhas[s].style.display = id === 0 ? 'none' : '';
        g.setAttribute('data-key', id === 0 ? '' : estado.chaves[id]);
        g.classList.toggle('comparado', comparados.has(s));
        g.classList.toggle('movido', movidos.has(s));
        g.classList.toggle('naRegiao', s >= e && s <= d);
        texto.textContent = id === 0 ? '' : textoDaChave(estado.chaves[id]);
      }
    };
  }

  // Page furniture.
  const vistas = document.getElementById('vistas');
  const recipiente = seis ? elemento('div', { class: 'grade' }, vistas) : vistas;
  const visoes = rastros.map((r) => criaVista(r, recipiente));
  const primeiro = rastros[0].t;
  const semente = documento.seed === null ? '' : ', semente ' + documento.seed;
  document.getElementById('titulo').textContent = seis ? 'Os seis metodos, k = ' + primeiro.k
    : primeiro.method === 'heap' ? 'FPHeapMin: as operacoes de queuetrial'
      : primeiro.method + ', k = ' + primeiro.k;
  document.getElementById('resumo').textContent = primeiro.n + ' itens' + semente + ': ' +
    primeiro.items.slice(0, Math.min(primeiro.n, 40)).map((i) => i.key).join(' ') +
    (primeiro.n > 40 ? ' ...' : '') +
    (primeiro.method === 'heap' ? '; insere um item de chave ' + primeiro.items[primeiro.n].key : '') + (seis ? '. Os seis andam juntos, uma comparacao por passo.' : '');
  document.title = document.getElementById('titulo').textContent + ' - sorttrace';

  // The methods that end first, by their number of steps.
  if (seis) {
    const menor = Math.min(...rastros.map((r) => r.passos.length));
    visoes.forEach((v) => v.secao.classList.toggle('primeiro', v.r.passos.length === menor));
  }

  const passoTexto = document.getElementById('passo');
  const narracao = document.getElementById('narracao');
  const botaoTocar = document.getElementById('tocar');
  const velocidade = document.getElementById('velocidade');

  function vaiPara(s) {
    passoAtual = Math.max(0, Math.min(ultimoPasso, s));
    const linhas = visoes.map((v) => v.mostra(passoAtual));
    if (seis) {
      const menor = Math.min(...rastros.map((r) => r.passos.length));
      visoes.forEach((v) => {
        if (v.r.passos.length === menor && passoAtual >= menor) v.estadoTexto.textContent += ' (primeiro)';
      });
    }
    passoTexto.textContent = 'Passo ' + passoAtual + ' de ' + ultimoPasso;
    narracao.textContent = 'Passo ' + passoAtual + ' de ' + ultimoPasso + '. ' +
      (seis ? visoes.map((v, i) => v.r.t.method + ': ' + linhas[i]).join('. ') : linhas[0]);
    const hash = '#passo=' + passoAtual;
    if (location.hash !== hash) history.replaceState(null, '', hash);
    if (passoAtual >= ultimoPasso) para();
  }

  function para() {
    if (relogio !== null) clearInterval(relogio);
    relogio = null;
    botaoTocar.textContent = 'Tocar';
    botaoTocar.setAttribute('aria-pressed', 'false');
  }

  function toca() {
    if (passoAtual >= ultimoPasso) vaiPara(0);
    para();
    relogio = setInterval(() => vaiPara(passoAtual + 1), 1000 / Number(velocidade.value));
    botaoTocar.textContent = 'Pausar';
    botaoTocar.setAttribute('aria-pressed', 'true');
  }

  document.getElementById('primeiro').addEventListener('click', () => vaiPara(0));
  document.getElementById('voltar').addEventListener('click', () => vaiPara(passoAtual - 1));
  document.getElementById('avancar').addEventListener('click', () => vaiPara(passoAtual + 1));
  document.getElementById('ultimo').addEventListener('click', () => vaiPara(ultimoPasso));
  botaoTocar.addEventListener('click', () => (relogio === null ? toca() : para()));
  velocidade.addEventListener('input', () => {
    document.getElementById('porSegundo').textContent = velocidade.value;
    if (relogio !== null) toca();
  });
  document.addEventListener('keydown', (evento) => {
    if (evento.target === velocidade) return;
    const acoes = { ArrowRight: () => vaiPara(passoAtual + 1), ArrowLeft: () => vaiPara(passoAtual - 1),
      Home: () => vaiPara(0), End: () => vaiPara(ultimoPasso),
      ' ': () => (relogio === null ? toca() : para()) };
    const acao = acoes[evento.key];
    if (!acao) return;
    evento.preventDefault();
    acao();
  });

  function passoDoEndereco() {
    const achado = /passo=(\d+)/.exec(location.hash);
    return achado ? Number(achado[1]) : 0;
  }
  window.addEventListener('hashchange', () => vaiPara(passoDoEndereco()));
  vaiPara(passoDoEndereco());
})();
