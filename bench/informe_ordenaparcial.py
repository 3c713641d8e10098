#!/usr/bin/env python3
"""Turns runs of ordenaParcial's grid (bench/GradeOrdenaParcial.cpp, or the suite's op/ and sel/
benchmarks, which name theirs alike) into the ordenaParcial section of docs/benchmarks.md.

    informe_ordenaparcial.py [--grafico PLOT.png] [--documento docs/benchmarks.md] RESULTS.json ...

Each file is one run's JSON (a median per entry); its "otimizacao" context (O2, O3) labels its
entries, a file without one counting as O3 (the suite's Release build), and an entry of a later
file replaces the same entry of an earlier one. For every call of ours (ordenaParcial or
selecionaNesimo, each order's row, each type, shape, n and k) the ratio is its median over the
best median among the peers that accept the same call (bench/GradeOrdenaParcial.h says which).
Prints in Markdown the summary (the worst ratio of each level and n), every case more than 5%
behind with its reason where one was measured (MOTIVOS below), the targets on random keys, and
the worst ratio of each type and shape. With --documento, the text also replaces what lies
between the two ordenaParcial markers of that file. With --grafico, plots time against k for
random int32 at the largest n (with gnuplot; without it, one line says the plot is left out).
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict

NAME = re.compile(r"^(op|sel)/([^/]+)/([^/]+)/([^/]+)/n:(\d+)/k:(\d+)(/|$)")
OURS = {"op": "ordenaParcial", "sel": "selecionaNesimo"}
PARTIAL_PEERS = ["std::partial_sort", "std::nth_element+sort"]
FULL_PEERS = ["std::sort", "pdqsort", "pdqsort_branchless", "vqsort"]
ARITHMETIC = ["int32", "uint32", "int64", "float", "double"]
BEHIND = 1.05       # a case more than 5% behind its best peer is listed
BEHIND_SMALL = 1.20  # at n = 100 the bar is 20%
BEGIN = "<!-- ordenaParcial: begin (bench/informe_ordenaparcial.py writes this part) -->"
END = "<!-- ordenaParcial: end -->"

# The reasons of the cases that were measured and not won: (level, pattern over
# "kind/contender/type/shape/n:<n>/k:<k>", reason). A listed case that matches one gets it; the
# figures are those of docs/benchmarks.md, where each measurement is told.
def _ns_e_ks(ns, ks):
    """The pairs (n, k) of each n with each k that ks(n) gives, as a pattern's alternatives."""
    return "|".join(f"n:{n}/k:({'|'.join(str(k) for k in ks(n))})" for n in ns)


MOTIVOS = [
    ("*", r"^(sel/selecionaNesimo|op/ordenaParcial)<[^>]+>/[^/]+/(largest_first|median3_killer|"
          r"periodic_16|organ_pipe|disordered_2pct)/n:100/k:50$",
     "Measured, not closed: about as many comparisons as std::nth_element (100 int32 at rank 50: "
     "organ pipes 362 against 489, period 16 335 against 319, the killer 356 against 294), which "
     "takes some 0.3 ns a comparison where these shapes make its branches predictable, the block "
     "partition some 0.7 on any keys; Hoare's branchy scan there did worse (166 -> 178 cases "
     "behind at n = 100)"),
    ("*", r"^op/ordenaParcial<lambda>/[^/]+/disordered_2pct/(" +
          _ns_e_ks([10**4, 10**5, 10**6, 10**7], lambda n: (n // 2, n - 1, n)) + r")$",
     "Measured, mended in part after this run: more keys out of place than the nearly sorted "
     "path's buffer holds, so the sort takes them as unordered, with as many comparisons as "
     "pdqsort (10^5 int32: 1257238 against 1266809), most partitions by Hoare's scan, whose check "
     "of its bound every four keys g++ -O2 kept a loop of its own; eight unrolled (commit "
     "f3f932c), in the grid's binaries from 10^4 to 10^6 these cases behind went 45 -> 8 of 72 at "
     "-O2 and 18 -> 13 at -O3, the worst 1.41 -> 1.22 and 1.28 -> 1.14"),
    ("*", r"^sel/selecionaNesimo<[^>]+>/[^/]+/median3_killer/(" +
          _ns_e_ks([10**4, 10**5, 10**6, 10**7], lambda n: (n // 2,)) + r")$",
     "Measured, not closed: std::nth_element makes more comparisons (10^4 int32 at rank n/2: "
     "21711 against 19077), each cheaper"),
    ("*", r"^(op|sel)/[^/]+<less>/(int32|uint32|int64|float|double)/all_equal/"
          r"n:(1000000|10000000)/",
     "Measured: one pass over the keys, as VQSort's (10^7 int32 alone: 1.3 ms against 1.2; in the "
     "grid the two levels share the memory bus); eight streams instead of four were slower"),
    ("*", r"^(op|sel)/[^/]+<less>/(int64|double)/ascending/n:10000000/k:(1|10)$",
     "Measured: the check for an input in order is one pass, as std::partial_sort's is; four "
     "vectors a branch measured no faster (0.91 to 1.59 of the time)"),
    ("*", r"^(op|sel)/[^/]+/string/[^/]+/n:(1000|10000|100000|1000000|10000000)/k:(1|10)$",
     "Measured, not closed: the same work as std::partial_sort, a comparison a key: callgrind "
     "counts within 2.4% of its instructions at k = 1 and 0.4-14% fewer at k = 10 (1000 and "
     "10^5 keys, six shapes, both orders, both calls, -O2); the times of one binary spread wider "
     "than that across runs minutes apart (std::partial_sort of 10^5 keys at k = 1: 218 to 1330 "
     "us), and no cause was found in our code (10^4 random keys at k = 1, -O3: the filter 20.5 "
     "us, std::partial_sort 18.4, a bare loop of the same comparisons 15.4)"),
    ("*", r"^op/ordenaParcial<less>/[^/]+/random/n:1000/k:(500|999|1000)$",
     "Measured, not closed: the sort is VQSort's after the checks that win on other shapes (keys "
     "all equal, in order either way, the probe for few keys or nearly in order): 1000 random "
     "int32, -O2, 2.75 us against VQSort's 2.56, our code 6% of a profile's samples, and VQSort's "
     "call asking the kernel for random bits (getrandom) some 17% of them, for the peer as for "
     "us; doubles also take the passes for NaN and signed zeros"),
]


def load(paths):
    """{(level, kind, contender, type, shape, n, k): median us}, and the peers left out:
    {same key: their ratio at the n before}."""
    medians, pruned = {}, {}
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        level = data.get("context", {}).get("otimizacao", "O3")
        for b in data["benchmarks"]:
            m = NAME.match(b.get("run_name", b["name"]))
            if not m:
                continue
            kind, who, tipo, shape, n, k, _ = m.groups()
            key = (level, kind, who, tipo, shape, int(n), int(k))
            if b.get("podado"):
                pruned[key] = b.get("razao_anterior", 0)
                medians.pop(key, None)
                continue
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b.get("time_unit", "us")]
            medians[key] = b["real_time"] * unit
            pruned.pop(key, None)
    return medians, pruned


def row_of(who):
    return "<less>" if who.endswith("<less>") else "<lambda>"


def peers_of(kind, row, tipo):
    """The peers that accept a call of ours in this row: (name, whether it runs at k = n only)."""
    # Double's peers take the NaN-last lambda in both rows (bench/GradeOrdenaParcial.h).
    prow = "<lambda>" if tipo == "double" else row
    names = [(p + prow, False) for p in PARTIAL_PEERS]
    if kind == "sel":
        names.append(("std::nth_element" + prow, False))
    names += [(p + prow, True) for p in FULL_PEERS if p != "vqsort"]
    if row == "<less>":
        names.append(("vqsort<less>", True))
    return names


def cases(medians):
    """Each call of ours with its best peer: a list of dicts."""
    out = []
    for (level, kind, who, tipo, shape, n, k), t in medians.items():
        if not who.startswith(OURS[kind]):
            continue
        row = row_of(who)
        best, best_name = None, None
        for peer, full in peers_of(kind, row, tipo):
            peer_kind = "sel" if peer.startswith("std::nth_element<") else "op"
            x = medians.get((level, peer_kind, peer, tipo, shape, n, n if full else k))
            if x is not None and (best is None or x < best):
                best, best_name = x, peer
        out.append(dict(level=level, kind=kind, who=who, tipo=tipo, shape=shape, n=n, k=k, t=t,
                        best=best, peer=best_name, ratio=t / best if best else None))
    return out


def fmt_us(x):
    if x >= 1000:
        return f"{x / 1000:.2f} ms"
    return f"{x:.2f} us" if x >= 1 else f"{x * 1000:.0f} ns"


def name_of(c):
    return f"{c['kind']}/{c['who']}/{c['tipo']}/{c['shape']}/n:{c['n']}/k:{c['k']}"


def reason(c):
    nome = name_of(c)
    for level, pattern, texto in MOTIVOS:
        if level in (c["level"], "*") and re.search(pattern, nome):
            return texto
    return None


def bar(n):
    return BEHIND_SMALL if n <= 100 else BEHIND


def report(medians, pruned):
    cs = [c for c in cases(medians) if c["ratio"] is not None]
    levels = sorted({c["level"] for c in cs})
    lines = []
    p = lines.append
    if not cs:
        p("No results of ordenaParcial or selecionaNesimo with a peer to compare.")
        return "\n".join(lines)
    ns = sorted({c["n"] for c in cs})
    p("Worst ratio of ours to the best peer that accepts the same call, by optimisation level and "
      "n (over every type, shape, k and order; the cases behind, the bar's count):\n")
    p("| level | " + " | ".join(f"n = {n}" for n in ns) + " |")
    p("|---" * (len(ns) + 1) + "|")
    for level in levels:
        cells = []
        for n in ns:
            sub = [c for c in cs if c["level"] == level and c["n"] == n]
            if not sub:
                cells.append("–")
                continue
            worst = max(sub, key=lambda c: c["ratio"])
            behind = sum(1 for c in sub if c["ratio"] > bar(n))
            cells.append(f"{worst['ratio']:.2f} ({behind} of {len(sub)} over {bar(n):.2f})")
        p(f"| {level} | " + " | ".join(cells) + " |")
    p(f"\nCases measured: {len(cs)}; peers left out as far behind at the n before: {len(pruned)}.")

    behind = sorted((c for c in cs if c["ratio"] > BEHIND),
                    key=lambda c: (c["level"], c["n"], -c["ratio"]))
    if behind:
        p(f"\nEvery case more than 5% behind its best peer ({len(behind)}; at n = 100 the bar is "
          f"20%, so those up to 1.20 are marked within it):\n")
        for c in behind:
            within = " (within n = 100's bar)" if c["n"] <= 100 and c["ratio"] <= BEHIND_SMALL \
                else ""
            why = reason(c)
            p(f"- {c['level']} {name_of(c)}: {c['ratio']:.2f}x {c['peer']} "
              f"({fmt_us(c['t'])} against {fmt_us(c['best'])}){within}"
              + (f". {why}" if why else ""))
    else:
        p("\nNo case is more than 5% behind its best peer.")

    # The targets on random arithmetic keys, against the standard ways, from n = 10^6.
    misses, checked = [], 0
    for c in cs:
        if c["shape"] != "random" or c["tipo"] not in ARITHMETIC or c["n"] < 1000000:
            continue
        row = row_of(c["who"])
        prow = "<lambda>" if c["tipo"] == "double" else row
        key = lambda who, kind="op": medians.get(
            (c["level"], kind, who, c["tipo"], c["shape"], c["n"], c["k"]))
        if c["kind"] == "op":
            std = [x for x in (key(s + prow) for s in PARTIAL_PEERS) if x is not None]
            if row == "<less>" and c["k"] >= c["n"] // 10:
                target = 0.4
            elif row == "<lambda>" and c["k"] >= c["n"] // 100:
                target = 0.7
            else:
                continue
        else:
            std = [x for x in [key("std::nth_element" + prow, "sel")] if x is not None]
            target = 0.5 if row == "<less>" else 0.7
        if not std:
            continue
        checked += 1
        r = c["t"] / min(std)
        if r > target:
            misses.append(f"- {c['level']} {name_of(c)}: {r:.2f}x the best std way (target {target})")
    p(f"\nTargets on random arithmetic keys at n >= 10^6 (std::less<> <= 0.4x the best std way at "
      f"k >= n/10, a lambda <= 0.7x at k >= n/100, selection <= 0.5x and 0.7x std::nth_element): "
      f"{checked} cases, " + (f"{len(misses)} missed:" if misses else "every one met."))
    lines.extend(misses)

    # The worst ratio of each type and shape, per level, over n >= 1000 and at n = 100.
    tipos = [t for t in ARITHMETIC + ["record", "string", "pointer"] if any(c["tipo"] == t for c in cs)]
    shapes = sorted({c["shape"] for c in cs})
    for level in levels:
        for titulo, filtro in (("n >= 1000", lambda n: n >= 1000), ("n = 100", lambda n: n <= 100)):
            sub = [c for c in cs if c["level"] == level and filtro(c["n"])]
            if not sub:
                continue
            p(f"\nWorst ratio by type and shape, {level}, {titulo} (ordenaParcial / "
              f"selecionaNesimo, over k, n and both orders):\n")
            p("| shape | " + " | ".join(tipos) + " |")
            p("|---" * (len(tipos) + 1) + "|")
            for s in shapes:
                cells = []
                for t in tipos:
                    vals = []
                    for kind in ("op", "sel"):
                        rs = [c["ratio"] for c in sub if (c["tipo"], c["shape"], c["kind"]) ==
                              (t, s, kind)]
                        vals.append(f"{max(rs):.2f}" if rs else "–")
                    cells.append(" / ".join(vals))
                p(f"| {s} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def grafico(medians, saida):
    """Time against k, random int32, the largest n, the O3 run (or the only one)."""
    ns = [key[5] for key in medians if key[3] == "int32" and key[4] == "random"]
    if not ns:
        print("no random int32 results: the plot is left out")
        return
    n = max(ns)
    levels = sorted({key[0] for key in medians if key[3] == "int32" and key[5] == n})
    level = "O3" if "O3" in levels else levels[0]
    quem = [("op", "ordenaParcial<less>"), ("op", "ordenaParcial<lambda>"),
            ("op", "std::partial_sort<less>"), ("op", "std::nth_element+sort<less>")]
    ks = sorted({key[6] for key in medians
                 if key[0] == level and key[3:6] == ("int32", "random", n) and key[6] < n} | {n})
    if not shutil.which("gnuplot"):
        print("gnuplot not found: the plot is left out")
        return
    with tempfile.TemporaryDirectory() as pasta:
        dados = os.path.join(pasta, "tempos.dat")
        with open(dados, "w") as f:
            for k in ks:
                linha = [str(k)]
                for kind, c in quem:
                    x = medians.get((level, kind, c, "int32", "random", n, k))
                    linha.append(f"{x / 1000:.4f}" if x else "NaN")
                f.write(" ".join(linha) + "\n")
        curvas = ", ".join(f"'{dados}' using 1:{i + 2} with linespoints title '{c}' noenhanced"
                           for i, (_, c) in enumerate(quem))
        comandos = (f"set terminal pngcairo size 800,500; set output '{saida}';"
                    f"set logscale xy; set xlabel 'k'; set ylabel 'ms (median)';"
                    f"set title 'n = {n} random int32, -{level}'; set key top left;"
                    f"plot {curvas}")
        subprocess.run(["gnuplot", "-e", comandos], check=True)


def main(argv):
    destino = documento = None
    while argv[:1] in (["--grafico"], ["--documento"]):
        if argv[0] == "--grafico":
            destino = argv[1]
        else:
            documento = argv[1]
        argv = argv[2:]
    if not argv:
        sys.exit(__doc__)
    medians, pruned = load(argv)
    texto = report(medians, pruned)
    print(texto)
    if documento:
        with open(documento) as f:
            atual = f.read()
        if BEGIN not in atual or END not in atual:
            sys.exit(f"{documento} has no ordenaParcial markers")
        antes, resto = atual.split(BEGIN, 1)
        _, depois = resto.split(END, 1)
        with open(documento, "w") as f:
            f.write(antes + BEGIN + "\n\n" + texto + "\n\n" + END + depois)
    if destino:
        grafico(medians, destino)


if __name__ == "__main__":
    main(sys.argv[1:])
