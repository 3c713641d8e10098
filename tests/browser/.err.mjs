import { abreChromium } from './navegador.mjs';
const nav = await abreChromium();
const pag = await nav.newPage();
pag.on('console', (m) => console.log('console', m.type(), m.text()));
pag.on('pageerror', (e) => console.log('pageerror', e.message, e.stack));
await pag.goto(process.argv[2]);
await pag.waitForTimeout(3000);
await nav.close();
