#!/usr/bin/env python3
"""Turns the FPHeap benchmarks' JSON output (run with repetitions) into the tables of the section
"A heap for any element" of docs/benchmarks.md and its plot.

    informe_fpheap.py OUTDIR RESULTS.json

writes OUTDIR/fpheap.md (median, fastest and slowest repetition of every benchmark, and each
one's median as a ratio to std::priority_queue's in the same group), OUTDIR/fpheap.dat and,
with gnuplot, OUTDIR/fpheap.png; prints whether the targets hold. Without gnuplot the plot is
left out with one line saying so.
"""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys

REFERENCE = "std::priority_queue"
# The target of each family: the largest allowed ratio of FPHeap's median to the reference's.
PUSH_POP_TARGET = 1.2


def load(path):
    """{(family, contender, n): [seconds of each repetition]}"""
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = re.sub(r"(/iterations:\d+)?/manual_time$", "", b["run_name"])
        m = re.match(r"(fpheap/[a-z_]+/[a-z0-9]+|dijkstra)/(.+)/n:(\d+)$", name)
        if not m:
            continue
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        runs.setdefault((m.group(1), m.group(2), int(m.group(3))), []).append(
            b["real_time"] * scale)
    return data.get("context", {}), runs


def groups(runs):
    """[(family, n, [contenders in order of median])]"""
    keys = sorted({(f, n) for (f, _, n) in runs})
    out = []
    for f, n in keys:
        names = [c for (ff, c, nn) in runs if ff == f and nn == n]
        names.sort(key=lambda c: statistics.median(runs[(f, c, n)]))
        out.append((f, n, names))
    return out


def ms(x):
    return "%.1f" % (x * 1e3) if x >= 0.01 else "%.3f" % (x * 1e3)


def table(runs):
    lines = ["| benchmark | n | contender | median ms | fastest–slowest ms | median / "
             "std::priority_queue |", "|---|---|---|---|---|---|"]
    for f, n, names in groups(runs):
        ref = runs.get((f, REFERENCE, n))
        base = statistics.median(ref) if ref else None
        for c in names:
            v = runs[(f, c, n)]
            ratio = "%.2f" % (statistics.median(v) / base) if base else "-"
            lines.append("| %s | %d | %s | %s | %s–%s | %s |" % (
                f.replace("fpheap/", ""), n, c, ms(statistics.median(v)), ms(min(v)), ms(max(v)),
                ratio))
    return "\n".join(lines)


def targets(runs):
    report = []
    for f, n, names in groups(runs):
        ref = runs.get((f, REFERENCE, n))
        ours = runs.get((f, "FPHeap", n))
        if not ref or not ours:
            continue
        r = statistics.median(ours) / statistics.median(ref)
        if f.startswith("fpheap/"):
            report.append("%s n=%d: FPHeap at %.2fx std::priority_queue (target <= %.1f): %s" % (
                f, n, r, PUSH_POP_TARGET, "met" if r <= PUSH_POP_TARGET else "MISSED"))
        else:
            others = [c for c in names if c != "FPHeap" and not c.startswith("FPHeap<")]
            best = min(others, key=lambda c: statistics.median(runs[(f, c, n)]))
            rb = statistics.median(ours) / statistics.median(runs[(f, best, n)])
            report.append("%s n=%d: FPHeap at %.2fx the fastest other, %s (target < 1): %s" % (
                f, n, rb, best, "met" if rb < 1 else "MISSED"))
    return report


def plot(runs, outdir):
    if shutil.which("gnuplot") is None:
        print("gnuplot not found: the plot is left out")
        return
    rows = [(f, n, names) for f, n, names in groups(runs) if (f, REFERENCE, n) in runs]
    contenders = []
    for _, _, names in rows:
        for c in names:
            if c not in contenders:
                contenders.append(c)
    dat = os.path.join(outdir, "fpheap.dat")
    with open(dat, "w") as f:
        f.write("group " + " ".join('"%s"' % c for c in contenders) + "\n")
        for fam, n, _ in rows:
            base = statistics.median(runs[(fam, REFERENCE, n)])
            cells = []
            for c in contenders:
                v = runs.get((fam, c, n))
                cells.append("%.4f" % (statistics.median(v) / base) if v else "NaN")
            label = "%s n=%s" % (fam.replace("fpheap/", ""), "10^%d" % (len(str(n)) - 1))
            f.write('"%s" %s\n' % (label, " ".join(cells)))
    png = os.path.join(outdir, "fpheap.png")
    curves = ", ".join('"%s" using %d:xtic(1) title columnheader(%d)' % (dat, i + 2, i + 2)
                       for i in range(len(contenders)))
    script = """
set terminal pngcairo size 1100,560 noenhanced font ",10"
set output "%s"
set title "Median time as a ratio to std::priority_queue (below 1: faster)"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set yrange [0:*]
set grid ytics
set key top left
set xtics rotate by -25
set datafile missing "NaN"
plot %s, 1 with lines dashtype 2 lc rgb "black" notitle
""" % (png, curves)
    subprocess.run(["gnuplot"], input=script, text=True, check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    outdir = sys.argv[1]
    context, runs = load(sys.argv[2])
    if not runs:
        sys.exit("no FPHeap benchmark in " + sys.argv[2])
    os.makedirs(outdir, exist_ok=True)
    reps = min(len(v) for v in runs.values())
    head = "Run %s on %s CPUs, %d repetitions of each benchmark at least." % (
        context.get("date", "?"), context.get("num_cpus", "?"), reps)
    report = targets(runs)
    with open(os.path.join(outdir, "fpheap.md"), "w") as f:
        f.write(head + "\n\n" + table(runs) + "\n\n" + "\n".join("- " + r for r in report) + "\n")
    plot(runs, outdir)
    print("\n".join(report))


if __name__ == "__main__":
    main()
