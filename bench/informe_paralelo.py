#!/usr/bin/env python3
"""The report of bench/OrdenaParcialParaleloBench.cpp's CSV files: for each n, type, shape, k and
thread count, this library's parallel call beside its sequential one and the best parallel peer,
the ratios the targets are read on, the targets themselves, and (with --grafico FILE) a plot of
time against threads.

    informe_paralelo.py [--grafico saida.png] run1.csv [run2.csv ...]

Where a measurement was repeated in several files, the median of their medians is taken.
"""
import csv
import shutil
import statistics
import subprocess
import sys
from collections import defaultdict

ORDENA_PEERS = ["std_partial_sort_par", "std_nth_element_sort_par", "std_sort_par",
                "gnu_partial_sort", "gnu_nth_element_sort", "gnu_sort"]
SELECIONA_PEERS = ["std_nth_element_par", "gnu_nth_element"]


def carrega(caminhos):
    """{(n, tipo, forma, k_pedido, threads, concorrente): median seconds}."""
    tempos = defaultdict(list)
    for caminho in caminhos:
        with open(caminho) as f:
            for linha in csv.DictReader(f):
                chave = (int(linha["n"]), linha["tipo"], linha["forma"], linha["k_pedido"],
                         int(linha["threads"]), linha["concorrente"])
                tempos[chave].append(float(linha["mediana_s"]))
    return {c: statistics.median(v) for c, v in tempos.items()}


def melhor(r, base, nomes):
    achados = [(r[base + (c,)], c) for c in nomes if base + (c,) in r]
    return min(achados) if achados else None


def ms(x):
    return f"{x * 1000:.1f}"


def tabela(r):
    casos = sorted({c[:5] for c in r}, key=lambda c: (c[0], c[1], c[2], c[4], kOrdem(c[3])))
    print("| n | type | shape | k | threads | ordenaParcial par (ms) | seq (ms) | seq / par | "
          "best peer (ms) | par / peer | selecionaNesimo par (ms) | seq / par | best peer (ms) | "
          "par / peer |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for caso in casos:
        celulas = [str(caso[0]), caso[1], caso[2], caso[3], str(caso[4])]
        for nosso, seq, pares in (("ordenaParcial_par", "ordenaParcial_seq", ORDENA_PEERS),
                                  ("selecionaNesimo_par", "selecionaNesimo_seq", SELECIONA_PEERS)):
            p = r.get(caso + (nosso,))
            s = r.get(caso + (seq,))
            b = melhor(r, caso, pares)
            celulas += [ms(p) if p else "", ms(s) if s else "",
                        f"{s / p:.2f}" if p and s else "",
                        f"{ms(b[0])} ({b[1]})" if b else "",
                        f"{p / b[0]:.2f}" if p and b else ""]
        print("| " + " | ".join(celulas) + " |")


def metas(r):
    """The issue's targets, read on the largest n at the most threads of each type and shape."""
    print("\nTargets (largest n, the most threads measured):\n")
    n = max(c[0] for c in r)
    for tipo in sorted({c[1] for c in r if c[0] == n}):
        for forma in sorted({c[2] for c in r if c[0] == n and c[1] == tipo}):
            t = max(c[4] for c in r if c[:3] == (n, tipo, forma))
            for k in sorted({c[3] for c in r if c[:3] == (n, tipo, forma)}, key=kOrdem):
                base = (n, tipo, forma, k, t)
                for nosso, seq, pares in (("ordenaParcial_par", "ordenaParcial_seq", ORDENA_PEERS),
                                          ("selecionaNesimo_par", "selecionaNesimo_seq",
                                           SELECIONA_PEERS)):
                    p = r.get(base + (nosso,))
                    b = melhor(r, base, pares)
                    if p is None or b is None:
                        continue
                    limite = 0.5 if forma == "aleatoria" else 1.0
                    estado = "met" if p / b[0] <= limite else "NOT met"
                    print(f"- {tipo} {forma} k={k} {nosso}: {p / b[0]:.2f}x {b[1]} "
                          f"(target <= {limite}): {estado}")
                    s = r.get(base + (seq,))
                    fator = {"n": 0.4, "n/10": 0.3}.get(k)
                    if nosso == "ordenaParcial_par" and forma == "aleatoria" and fator and s:
                        alvo = fator * t
                        estado = "met" if s / p >= alvo else "NOT met"
                        print(f"- {tipo} {forma} k={k}: {s / p:.2f}x faster than the sequential "
                              f"call on {t} threads (target >= {alvo:.1f}): {estado}")


def kOrdem(k):
    ordem = {"10": 0, "n/100": 1, "n/10": 2, "n/2": 3, "n": 4}
    return ordem.get(k, 5)


def grafico(r, saida):
    """Time against threads for the largest n, uint64 random keys, k = n/10 and n."""
    chaves = [c for c in r if c[1] == "uint64" and c[2] == "aleatoria"]
    if not chaves:
        print("no random uint64 results: the plot is left out")
        return
    n = max(c[0] for c in chaves)
    series = [("n", "ordenaParcial_par"), ("n", "ordenaParcial_seq"), ("n", "std_sort_par"),
              ("n", "gnu_sort"), ("n/10", "ordenaParcial_par"),
              ("n/10", "std_nth_element_sort_par"), ("n/10", "gnu_nth_element_sort")]
    threads = sorted({c[4] for c in chaves if c[0] == n})
    if not shutil.which("gnuplot"):
        print("gnuplot not found: the plot is left out")
        return
    # One inline data block a series, each ended by "e", read by gnuplot from its standard input.
    blocos = []
    for k, c in series:
        pontos = [(t, r.get((n, "uint64", "aleatoria", k, t, c))) for t in threads]
        blocos.append("".join(f"{t} {x * 1000:.2f}\n" for t, x in pontos if x) + "e\n")
    curvas = ", ".join(f"'-' using 1:2 with linespoints title '{c}, k = {k}' noenhanced"
                       for k, c in series)
    expoente = len(str(n)) - 1
    roteiro = (f"set terminal pngcairo size 900,560\nset output '{saida}'\n"
               f"set logscale xy 2\nset xlabel 'threads'\nset ylabel 'ms (median)'\n"
               f"set title 'n = 10^{{{expoente}}} random uint64'\nset key outside right\n"
               f"plot {curvas}\n" + "".join(blocos))
    subprocess.run(["gnuplot"], input=roteiro, text=True, check=True)

if __name__ == "__main__":
    argumentos = sys.argv[1:]
    destino = None
    if argumentos[:1] == ["--grafico"]:
        destino, argumentos = argumentos[1], argumentos[2:]
    resultados = carrega(argumentos)
    tabela(resultados)
    metas(resultados)
    if destino:
        grafico(resultados, destino)
