#!/usr/bin/env python3
"""Turns the FPHeap benchmarks' JSON output (run with repetitions) into the tables of the section
"A heap for any element" of docs/benchmarks.md and its plot.

    informe_fpheap.py OUTDIR RESULTS.json

writes OUTDIR/fpheap.md: for each optimization level, the push/pop mixes (FPHeap's median at
each arity as a ratio to std::priority_queue's in the same group) and the graph algorithms
(every other contender's median as a ratio to FPHeap's), which arity was fastest where, and
every case that misses a target; OUTDIR/fpheap.dat and, with gnuplot, OUTDIR/fpheap.png. It
prints the misses, or that there are none. Without gnuplot the plot is left out with one line
saying so.
"""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys

REFERENCE = "std::priority_queue"
OURS = "FPHeap"  # the default arity
# The largest allowed ratio of FPHeap's median to std::priority_queue's on a push/pop mix.
PUSH_POP_TARGET = 1.2
# FPHeap at other arities: ours, so not peers to beat, but candidates for the default.
ARITIES = {"FPHeap": 4, "FPHeap<2>": 2, "FPHeap<8>": 8}

NAME = re.compile(r"^(fpheap|graph)/(O2|O3)/(.+)/([^/]+)/n:(\d+)$")


def load(path):
    """({context}, {(kind, level, case, n): {contender: [seconds of each repetition]}})"""
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        name = re.sub(r"(/iterations:\d+)?/manual_time$", "", b["run_name"])
        m = NAME.match(name)
        if not m:
            continue
        kind, level, case, contender, n = m.groups()
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        runs.setdefault((kind, level, case, int(n)), {}).setdefault(contender, []).append(
            b["real_time"] * scale)
    return data.get("context", {}), runs


def median(v):
    return statistics.median(v)


def ms(x):
    return "%.1f" % (x * 1e3) if x >= 0.01 else "%.3f" % (x * 1e3)


def push_pop_table(runs, level):
    keys = sorted(k for k in runs if k[0] == "fpheap" and k[1] == level)
    if not keys:
        return None
    lines = ["| mix | element | n | std::priority_queue ms | FPHeap (4-ary) | FPHeap<2> | "
             "FPHeap<8> |", "|---|---|---|---|---|---|---|"]
    for k in keys:
        group = runs[k]
        if REFERENCE not in group:
            continue
        base = median(group[REFERENCE])
        mix, element = k[2].split("/")
        cells = []
        for c in ("FPHeap", "FPHeap<2>", "FPHeap<8>"):
            cells.append("%.2f" % (median(group[c]) / base) if c in group else "-")
        lines.append("| %s | %s | %d | %s | %s |" % (mix, element, k[3], ms(base),
                                                     " | ".join(cells)))
    return "\n".join(lines)


def graph_contenders(runs, level):
    names = []
    for k, group in sorted(runs.items()):
        if k[0] == "graph" and k[1] == level:
            for c in group:
                if c != OURS and c not in names:
                    names.append(c)
    return names


def graph_table(runs, level):
    keys = sorted(k for k in runs if k[0] == "graph" and k[1] == level)
    if not keys:
        return None
    others = graph_contenders(runs, level)
    lines = ["| algorithm | graph | element | n | FPHeap ms | " +
             " | ".join(others) + " |", "|---|---|---|---|---|" + "---|" * len(others)]
    for k in keys:
        group = runs[k]
        if OURS not in group:
            continue
        ours = median(group[OURS])
        algorithm, graph, element = k[2].split("/")
        cells = ["%.2f" % (median(group[c]) / ours) if c in group else "-" for c in others]
        lines.append("| %s | %s | %s | %d | %s | %s |" % (algorithm, graph, element, k[3],
                                                          ms(ours), " | ".join(cells)))
    return "\n".join(lines)


def misses(runs):
    """Every case where FPHeap misses its target, worst first within each kind."""
    out = []
    for k, group in sorted(runs.items()):
        if OURS not in group:
            continue
        ours = median(group[OURS])
        if k[0] == "fpheap" and REFERENCE in group:
            r = ours / median(group[REFERENCE])
            if r > PUSH_POP_TARGET:
                out.append((r, "-%s %s n=%d: FPHeap at %.2fx std::priority_queue (target <= %.1f)"
                            % (k[1], k[2], k[3], r, PUSH_POP_TARGET)))
        elif k[0] == "graph":
            for c, v in group.items():
                if c in ARITIES:
                    continue
                r = ours / median(v)
                if r >= 1:
                    out.append((r, "-%s %s n=%d: FPHeap at %.2fx %s (target < 1)"
                                % (k[1], k[2], k[3], r, c)))
    return [m for _, m in sorted(out, reverse=True)]


def arity_wins(runs):
    """{level: {arity contender: number of groups where it was the fastest of the arities}}"""
    wins = {}
    for k, group in runs.items():
        ours = {c: median(v) for c, v in group.items() if c in ARITIES}
        if len(ours) < 2:
            continue
        best = min(ours, key=ours.get)
        wins.setdefault(k[1], {}).setdefault(best, 0)
        wins[k[1]][best] += 1
    return wins


def worst_ratios(runs):
    """Lines naming the worst push/pop ratio and the worst graph ratio of each level."""
    lines = []
    for level in ("O2", "O3"):
        pp = [median(g[OURS]) / median(g[REFERENCE]) for k, g in runs.items()
              if k[0] == "fpheap" and k[1] == level and OURS in g and REFERENCE in g]
        gr = [median(g[OURS]) / median(v) for k, g in runs.items()
              if k[0] == "graph" and k[1] == level and OURS in g
              for c, v in g.items() if c not in ARITIES]
        if pp:
            lines.append("-%s push/pop: FPHeap from %.2fx to %.2fx std::priority_queue"
                         % (level, min(pp), max(pp)))
        if gr:
            lines.append("-%s graphs: FPHeap from %.2fx to %.2fx the other contenders"
                         % (level, min(gr), max(gr)))
    return lines


def plot(runs, outdir):
    if shutil.which("gnuplot") is None:
        print("gnuplot not found: the plot is left out")
        return
    keys = sorted({(k[2], k[3]) for k in runs if k[0] == "fpheap"})
    dat = os.path.join(outdir, "fpheap.dat")
    with open(dat, "w") as f:
        f.write('group "-O2" "-O3"\n')
        for case, n in keys:
            cells = []
            for level in ("O2", "O3"):
                g = runs.get(("fpheap", level, case, n), {})
                cells.append("%.4f" % (median(g[OURS]) / median(g[REFERENCE]))
                             if OURS in g and REFERENCE in g else "NaN")
            f.write('"%s n=10^%d" %s\n' % (case, len(str(n)) - 1, " ".join(cells)))
    png = os.path.join(outdir, "fpheap.png")
    script = """
set terminal pngcairo size 1100,560 noenhanced font ",10"
set output "%s"
set title "FPHeap (4-ary, handles kept) as a ratio to std::priority_queue, median time (below 1: faster)"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set yrange [0:*]
set grid ytics
set key top left
set xtics rotate by -30
set datafile missing "NaN"
plot "%s" using 2:xtic(1) title columnheader(2), "" using 3 title columnheader(3), \\
     1 with lines dashtype 2 lc rgb "black" notitle, %.1f with lines dashtype 3 lc rgb "red" title "target"
""" % (png, dat, PUSH_POP_TARGET)
    subprocess.run(["gnuplot"], input=script, text=True, check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    outdir = sys.argv[1]
    context, runs = load(sys.argv[2])
    if not runs:
        sys.exit("no FPHeap benchmark in " + sys.argv[2])
    os.makedirs(outdir, exist_ok=True)
    reps = min(len(v) for g in runs.values() for v in g.values())
    parts = ["Run %s on %s CPUs, %d repetitions of each benchmark at least; medians." % (
        context.get("date", "?"), context.get("num_cpus", "?"), reps)]
    for level in ("O2", "O3"):
        t = push_pop_table(runs, level)
        if t:
            parts.append("### Push/pop at -%s: FPHeap's median as a ratio to "
                         "std::priority_queue's\n\n%s" % (level, t))
        t = graph_table(runs, level)
        if t:
            parts.append("### Graphs at -%s: each contender's median as a ratio to FPHeap's "
                         "(above 1: FPHeap ahead)\n\n%s" % (level, t))
    wins = arity_wins(runs)
    parts.append("### Arity\n\n" + "\n".join(
        "- -%s: the fastest of FPHeap's arities in %s" % (level, ", ".join(
            "%d groups %s" % (w, c) for c, w in sorted(wins[level].items(),
                                                        key=lambda x: -x[1])))
        for level in sorted(wins)))
    report = misses(runs)
    parts.append("### Worst cases\n\n" + "\n".join("- " + line for line in worst_ratios(runs)))
    parts.append("### Misses\n\n" + ("\n".join("- " + m for m in report) if report else
                                     "None: every target is met."))
    with open(os.path.join(outdir, "fpheap.md"), "w") as f:
        f.write("\n\n".join(parts) + "\n")
    plot(runs, outdir)
    print("\n".join(report) if report else "FPHeap: every target met")


if __name__ == "__main__":
    main()
