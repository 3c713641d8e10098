#!/usr/bin/env python3
"""Turns runs of the op/ and sel/ benchmarks (bench/OrdenaParcialBench.cpp) into the tables of
docs/benchmarks.md and checks the targets of ordenaParcial and selecionaNesimo.

    informe_ordenaparcial.py [--grafico PLOT.png] RESULTS.json [MORE.json ...]

Each file is the JSON output of a run with repetitions (the median of each benchmark is taken,
and its spread, min to max, over the repetitions); an entry of a later file replaces the same
entry of an earlier one. Prints, in Markdown, one table a type, shape and n (milliseconds, the
ratio to the reference in brackets), the spread, and every target that is missed. With
--grafico, also plots time against k for random int at the largest n (with gnuplot; without it,
one line says the plot is left out).
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict

STD = ["std::partial_sort", "std::nth_element+sort"]
OURS_OP = ["ordenaParcial<less>", "ordenaParcial<lambda>"]
OURS_SEL = ["selecionaNesimo<less>", "selecionaNesimo<lambda>"]
FULL = ["std::sort", "pdqsort", "vqsort"]
ARITHMETIC = ["int", "double", "uint64"]
NAME = re.compile(r"^(op|sel)/([^/]+)/([^/]+)/([^/]+)/n:(\d+)/k:(\d+)")


def load(paths):
    """{(kind, contender, type, shape, n, k): (median ms, min ms, max ms)}, and the coefficients of
    variation of the runs that kept only their aggregates, by the same key."""
    runs = defaultdict(list)
    medians = {}
    cvs = {}
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        seen = set()
        for b in data["benchmarks"]:
            m = NAME.match(b.get("run_name", b["name"]))
            if not m:
                continue
            kind, who, tipo, shape, n, k = m.groups()
            key = (kind, who, tipo, shape, int(n), int(k))
            ms = b["real_time"] / 1000.0  # the suite reports microseconds
            if key not in seen:  # a later file replaces the entry
                seen.add(key)
                runs[key] = []
                medians.pop(key, None)
                cvs.pop(key, None)
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    medians[key] = ms
                elif b.get("aggregate_name") == "cv":
                    cvs[key] = b["real_time"]  # a fraction, whatever the time unit
            else:
                runs[key].append(ms)
    result = {}
    for key in set(runs) | set(medians):
        times = sorted(runs.get(key, []))
        median = medians.get(key, times[len(times) // 2] if times else None)
        if median is None:
            continue
        result[key] = (median, times[0] if times else median, times[-1] if times else median)
    return result, cvs


def fmt(x):
    return f"{x:.2f}" if x >= 0.1 else f"{x:.3f}"


def main(paths):
    r, cvs = load(paths)
    groups = sorted({(t, s, n) for (_, _, t, s, n, _) in r})
    misses, spreads = [], []
    for key, (med, lo, hi) in r.items():
        if med > 0 and hi > lo:
            spreads.append((hi - lo) / med)
    variacoes = sorted(cvs.values())
    for tipo, shape, n in groups:
        ks = sorted({k for (_, _, t, s, nn, k) in r if (t, s, nn) == (tipo, shape, n)})
        get = lambda kind, who, k: r.get((kind, who, tipo, shape, n, k), (None,))[0]
        cols = OURS_OP + STD + OURS_SEL + ["std::nth_element"]
        print(f"\n**{tipo}**, {shape}, n = {n} (ms; in brackets the ratio to the faster std way, "
              "or to std::nth_element)\n")
        print("| k | " + " | ".join(cols) + " |")
        print("|---" * (len(cols) + 1) + "|")
        for k in ks:
            std = [x for x in (get("op", c, k) for c in STD) if x is not None]
            best = min(std) if std else None
            nth = get("sel", "std::nth_element", k)
            cells = []
            for c in cols:
                kind = "sel" if c in OURS_SEL or c == "std::nth_element" else "op"
                x = get(kind, c, k)
                ref = nth if kind == "sel" else best
                if x is None:
                    cells.append("–")
                elif c in OURS_OP + OURS_SEL and ref:
                    cells.append(f"{fmt(x)} ({x / ref:.2f})")
                else:
                    cells.append(fmt(x))
            print(f"| {k} | " + " | ".join(cells) + " |")
            # The targets: no slower than the reference anywhere, and more on random numbers.
            arit = shape == "random" and tipo in ARITHMETIC

            def limite_op(c):
                if arit and c.endswith("<lambda>") and k >= n // 100:
                    return 0.7
                if arit and c.endswith("<less>") and k >= n // 10:
                    return 0.4
                return 1.0

            def limite_sel(c):
                if arit:
                    return 0.7 if c.endswith("<lambda>") else 0.5
                return 1.0

            for kind, quem, ref, limite in (("op", OURS_OP, best, limite_op),
                                            ("sel", OURS_SEL, nth, limite_sel)):
                for c in quem:
                    x = get(kind, c, k)
                    if x is None or ref is None:
                        continue
                    if x / ref > limite(c):
                        misses.append(f"{kind} {c} {tipo} {shape} n={n} k={k}: {x / ref:.2f}x "
                                      f"(target {limite(c)})")
        full = {c: get("op", c, n) for c in FULL + OURS_OP}
        if full.get("std::sort") is not None:
            parts = [f"{c} {fmt(full[c])}" for c in FULL if full[c] is not None]
            line = "At k = n: " + ", ".join(parts)
            lam, pdq = full.get("ordenaParcial<lambda>"), full.get("pdqsort")
            less, vq = full.get("ordenaParcial<less>"), full.get("vqsort")
            if lam and pdq:
                line += f"; ordenaParcial<lambda> / pdqsort = {lam / pdq:.2f}"
                if shape == "random" and tipo == "int" and lam / pdq > 1.1:
                    misses.append(f"op lambda {tipo} random n={n} k=n: {lam / pdq:.2f}x of pdqsort (target 1.1)")
            if less and vq:
                line += f", ordenaParcial<less> / VQSort = {less / vq:.2f}"
                if shape == "random" and arit and less / vq > 1.2:
                    misses.append(f"op less {tipo} random n={n} k=n: {less / vq:.2f}x of VQSort (target 1.2)")
            print("\n" + line + ".")
    spreads.sort()
    if spreads:
        print(f"\nSpread over the repetitions, (max - min) / median: median "
              f"{100 * spreads[len(spreads) // 2]:.1f}%, 90th percentile "
              f"{100 * spreads[int(0.9 * (len(spreads) - 1))]:.1f}%, largest {100 * spreads[-1]:.0f}%.")
    if variacoes:
        print(f"\nCoefficient of variation over the repetitions (runs that kept only their "
              f"aggregates): median {100 * variacoes[len(variacoes) // 2]:.1f}%, 90th percentile "
              f"{100 * variacoes[int(0.9 * (len(variacoes) - 1))]:.1f}%, largest "
              f"{100 * variacoes[-1]:.0f}%.")
    print("\nTargets missed:" if misses else "\nEvery target met.")
    for m in misses:
        print("- " + m)


def grafico(paths, saida):
    """Time against k, random int, the largest n, for ordenaParcial and the two std ways."""
    r, _ = load(paths)
    ns = [n for (kind, _, t, s, n, _) in r if t == "int" and s == "random"]
    if not ns:
        print("no random int results: the plot is left out")
        return
    n = max(ns)
    quem = OURS_OP + STD
    ks = sorted({k for (kind, _, t, s, nn, k) in r if (t, s, nn) == ("int", "random", n)})
    if not shutil.which("gnuplot"):
        print("gnuplot not found: the plot is left out")
        return
    with tempfile.TemporaryDirectory() as pasta:
        dados = os.path.join(pasta, "tempos.dat")
        with open(dados, "w") as f:
            for k in ks:
                linha = [str(k)]
                for c in quem:
                    x = r.get(("op", c, "int", "random", n, k))
                    linha.append(f"{x[0]:.4f}" if x else "NaN")
                f.write(" ".join(linha) + "\n")
        curvas = ", ".join(f"'{dados}' using 1:{i + 2} with linespoints title '{c}' noenhanced"
                           for i, c in enumerate(quem))
        expoente = len(str(n)) - 1
        comandos = (f"set terminal pngcairo size 800,500; set output '{saida}';"
                    f"set logscale xy; set xlabel 'k'; set ylabel 'ms (median)';"
                    f"set title 'n = 10^{{{expoente}}} random int'; set key top left;"
                    f"plot {curvas}")
        subprocess.run(["gnuplot", "-e", comandos], check=True)


if __name__ == "__main__":
    argumentos = sys.argv[1:]
    destino = None
    if argumentos[:1] == ["--grafico"]:
        destino, argumentos = argumentos[1], argumentos[2:]
    if not argumentos:
        sys.exit(__doc__)
    main(argumentos)
    if destino:
        grafico(argumentos, destino)
