import { abreChromium } from './navegador.mjs';
const [url, largura, altura, saida, acoes] = process.argv.slice(2);
const nav = await abreChromium();
const pag = await nav.newPage({ viewport: { width: Number(largura), height: Number(altura) } });
const erros = [];
pag.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') erros.push(m.text()); });
pag.on('pageerror', (e) => erros.push(e.message));
await pag.goto(url);
await pag.waitForSelector('html[data-pronto="true"]');
if (acoes) {
  for (const a of acoes.split(';')) {
    const [tipo, arg, val] = a.split('|');
    if (tipo === 'fill') await pag.fill(arg, val);
    else if (tipo === 'select') await pag.selectOption(arg, val);
    else if (tipo === 'click') await pag.click(arg);
    else if (tipo === 'key') await pag.keyboard.press(arg);
    else if (tipo === 'wait') await pag.waitForTimeout(Number(arg));
  }
}
await pag.screenshot({ path: saida });
console.log(JSON.stringify(erros));
await nav.close();
