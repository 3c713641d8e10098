#!/usr/bin/env python3
"""Turns the benchmark suite's JSON output into the tables of docs/benchmarks.md and the plot of
comparisons per item against k at the largest n.

    informe.py OUTDIR RESULTS.json [MORE.json ...]

reads one or more result files (an entry of a later file replaces the same entry of an earlier
one, so that a focused run with repetitions can refine a full run), writes OUTDIR/tables.md,
OUTDIR/comparisons.dat and OUTDIR/comparisons.png (with gnuplot), and prints whether the
performance targets hold. Without gnuplot the plot is left out, with one line that says so, and
the rest is written as usual.
"""
import json
import math
import os
import re
import subprocess
import sys

PROJECT = ["selecaoParcial", "insercaoParcial", "insercaoParcial2", "heapsortParcial",
           "quicksortParcial", "tevosortParcial"]
STANDARD = ["std::partial_sort", "std::nth_element+sort"]
SHAPES = ["random", "ascending", "descending", "few_distinct", "organ_pipe"]
# Inputs that defeat the middle pivot, where the work budget takes over.
HARD = ["organ_pipe", "sawtooth", "median3_killer", "half_sorted", "adversary"]
PARTITION = ["quicksortParcial", "tevosortParcial"]


def bits(m):
    return m.bit_length()


# The guaranteed comparisons of each partition method on any input.
BOUND = {
    "quicksortParcial": lambda n, k: 24 * n + 8 * (n + k) * bits(k),
    "tevosortParcial": lambda n, k: 160 * n + 16 * k * bits(k),
}


def load(paths):
    """{name: entry}, taking the median of repetitions where there are any."""
    context, chosen = {}, {}
    for path in paths:
        c, entries = load_one(path)
        context = context or c
        chosen.update(entries)
    return context, chosen


def load_one(path):
    with open(path) as f:
        data = json.load(f)
    chosen = {}
    for b in data["benchmarks"]:
        name = re.sub(r"(/iterations:\d+)?/manual_time$", "", b.get("run_name", b["name"]))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") != "median":
                continue
            chosen[name] = b
        elif name not in chosen:
            chosen[name] = b
    return data.get("context", {}), chosen


def partial_results(entries):
    """{(shape, n, k, method): entry}"""
    out = {}
    for name, b in entries.items():
        m = re.match(r"partial/(.+)/([a-z0-9_]+)/n:(\d+)/k:(\d+)$", name)
        if m:
            out[(m.group(2), int(m.group(3)), int(m.group(4)), m.group(1))] = b
    return out


def heap_results(entries):
    """{(operation, n, implementation): entry}"""
    out = {}
    for name, b in entries.items():
        m = re.match(r"heap/([a-z_]+)/(.+)/n:(\d+)$", name)
        if m:
            out[(m.group(1), int(m.group(3)), m.group(2))] = b
    return out


def seconds(b):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
    return b["real_time"] * scale


def k_label(n, k):
    if k == n:
        return "n"
    if k == n // 2:
        return "n/2"
    if k == n // 10 and k not in (1, 10, 1000):
        return "n/10"
    return str(k)


def time_table(res, shape, n):
    """Times as ratios to the standard library's best at each k (below 1: faster)."""
    ks = sorted({k for (s, nn, k, _) in res if s == shape and nn == n})
    methods = PROJECT + STANDARD
    lines = ["| k | " + " | ".join(methods) + " | best standard |",
             "|---|" + "---|" * (len(methods) + 1)]
    for k in ks:
        best = min(seconds(res[(shape, n, k, m)]) for m in STANDARD if (shape, n, k, m) in res)
        cells = []
        for m in methods:
            b = res.get((shape, n, k, m))
            cells.append("-" if b is None else "%.2f" % (seconds(b) / best))
        lines.append("| %s | %s | %.3g ms |" % (k_label(n, k), " | ".join(cells), best * 1e3))
    return "\n".join(lines)


def comparison_table(res, shape, n):
    """Comparisons per item, and their ratio to the lower bound in parentheses."""
    ks = sorted({k for (s, nn, k, _) in res if s == shape and nn == n})
    methods = PROJECT + STANDARD
    lines = ["| k | " + " | ".join(methods) + " |", "|---|" + "---|" * len(methods)]
    for k in ks:
        cells = []
        for m in methods:
            b = res.get((shape, n, k, m))
            cells.append("-" if b is None else "%.3g (%.2f)" % (b["cmp_per_item"],
                                                                 b["cmp_lower_bound_ratio"]))
        lines.append("| %s | %s |" % (k_label(n, k), " | ".join(cells)))
    return "\n".join(lines)


def quicksort_analysis_table(res, n):
    ks = sorted({k for (s, nn, k, m) in res if s == "random" and nn == n and m == "quicksortParcial"})
    lines = ["| k | comparisons per item | ratio to the expected count |", "|---|---|---|"]
    for k in ks:
        b = res[("random", n, k, "quicksortParcial")]
        lines.append("| %s | %.3g | %.3f |" % (k_label(n, k), b["cmp_per_item"],
                                               b["cmp_expected_ratio"]))
    return "\n".join(lines)


def hard_table(res, shape, n):
    """The partition methods and the standard ones on a hard input: time as a ratio to the faster
    standard method, then comparisons per item (for ours, against the guaranteed bound)."""
    ks = sorted({k for (s, nn, k, _) in res if s == shape and nn == n})
    methods = PARTITION + STANDARD
    lines = ["| k | " + " | ".join("%s time" % m for m in methods) + " | best standard | " +
             " | ".join("%s cmp/item" % m for m in methods) + " |",
             "|---|" + "---|" * (2 * len(methods) + 1)]
    for k in ks:
        std = [seconds(res[(shape, n, k, m)]) for m in STANDARD if (shape, n, k, m) in res]
        if not std:
            continue
        best = min(std)
        times, cmps = [], []
        for m in methods:
            b = res.get((shape, n, k, m))
            times.append("-" if b is None else "%.2f" % (seconds(b) / best))
            if b is None:
                cmps.append("-")
            elif m in BOUND:
                cmps.append("%.3g (bound %d)" % (b["cmp_per_item"], BOUND[m](n, k) // n))
            else:
                cmps.append("%.3g" % b["cmp_per_item"])
        lines.append("| %s | %s | %.3g ms | %s |" % (k_label(n, k), " | ".join(times), best * 1e3,
                                                      " | ".join(cmps)))
    return "\n".join(lines)


def hard_targets(res, n):
    """On every hard input: for k up to 1000 the faster partition method within 3x of the faster
    standard one, within 8x at every k, and each within its comparison bound."""
    report = []
    for shape in HARD:
        ks = sorted({k for (s, nn, k, _) in res if s == shape and nn == n})
        for k in ks:
            ours = [(seconds(res[(shape, n, k, m)]), m) for m in PARTITION
                    if (shape, n, k, m) in res]
            std = [seconds(res[(shape, n, k, m)]) for m in STANDARD if (shape, n, k, m) in res]
            if not ours or not std:
                continue
            best, who = min(ours)
            limit = 3.0 if k <= 1000 else 8.0
            ratio = best / min(std)
            within = all(res[(shape, n, k, m)]["cmp_per_item"] * n <= BOUND[m](n, k)
                         for m in PARTITION if (shape, n, k, m) in res)
            report.append("%s k=%s: fastest %s at %.2fx the faster standard (target <= %g): %s;"
                          " comparisons within the bounds: %s" % (
                              shape, k_label(n, k), who, ratio, limit,
                              "met" if ratio <= limit else "MISSED", "yes" if within else "NO"))
    return report


def heap_table(heap):
    ns = sorted({n for (_, n, _) in heap})
    pairs = [("insert_then_remove", "FPHeapMin", "std::priority_queue"),
             ("build", "FPHeapMin::copia+constroi", "std::make_heap"),
             ("remove_until_empty", "FPHeapMin::retiraMin", "std::pop_heap")]
    lines = ["| operation | n | FPHeapMin time | standard time | ratio | FPHeapMin cmp/item |"
             " standard cmp/item |", "|---|---|---|---|---|---|---|"]
    for op, ours, theirs in pairs:
        for n in ns:
            a, b = heap.get((op, n, ours)), heap.get((op, n, theirs))
            if a is None or b is None:
                continue
            lines.append("| %s | %d | %.3g ms | %.3g ms | %.2f | %.3g | %.3g |" % (
                op, n, seconds(a) * 1e3, seconds(b) * 1e3, seconds(a) / seconds(b),
                a["cmp_per_item"], b["cmp_per_item"]))
    return "\n".join(lines)


def targets(res, heap, n):
    """The performance targets, each with its measured figures."""
    report = []
    faster_somewhere = False
    for k in (10, 1000, n // 10, n // 2):
        key = [("random", n, k, m) for m in PROJECT]
        ours = [(seconds(res[x]), x[3]) for x in key if x in res]
        std = [seconds(res[("random", n, k, m)]) for m in STANDARD if ("random", n, k, m) in res]
        if not ours or not std:
            continue
        best, who = min(ours)
        ratio = best / min(std)
        faster_somewhere |= best < min(std) and k not in (10,)
        report.append("k=%s: fastest %s at %.2fx the faster standard (target <= 1.15): %s" % (
            k_label(n, k), who, ratio, "met" if ratio <= 1.15 else "MISSED"))
    report.append("faster than both standards somewhere in the middle: %s" %
                  ("met" if faster_somewhere else "MISSED"))
    for (s, nn, k, m), b in sorted(res.items()):
        if s == "random" and nn == n and m == "tevosortParcial" and k <= n // 1000:
            r = b["cmp_lower_bound_ratio"]
            report.append("tevosortParcial k=%d: %.3fx the lower bound (target <= 1.10): %s" % (
                k, r, "met" if r <= 1.10 else "MISSED"))
    for op, ours, theirs in [("insert_then_remove", "FPHeapMin", "std::priority_queue"),
                             ("build", "FPHeapMin::copia+constroi", "std::make_heap")]:
        a, b = heap.get((op, n, ours)), heap.get((op, n, theirs))
        if a and b:
            r = seconds(a) / seconds(b)
            report.append("%s: %s at %.2fx %s (target <= 1.00): %s" % (
                op, ours, r, theirs, "met" if r <= 1.0 else "MISSED"))
    return report


def plot(res, n, outdir):
    ks = sorted({k for (s, nn, k, _) in res if s == "random" and nn == n})
    methods = [m for m in PROJECT + STANDARD if any(("random", n, k, m) in res for k in ks)]
    if not methods:
        return None
    dat = os.path.join(outdir, "comparisons.dat")
    with open(dat, "w") as f:
        f.write("# k " + " ".join(m.replace(" ", "_") for m in methods) + "\n")
        for k in ks:
            row = [res[("random", n, k, m)]["cmp_per_item"] if ("random", n, k, m) in res
                   else float("nan") for m in methods]
            f.write("%d %s\n" % (k, " ".join("%.6g" % x for x in row)))
    lower = os.path.join(outdir, "lower_bound.dat")
    with open(lower, "w") as f:
        for k in ks:
            lb = n - k + math.ceil((math.lgamma(n + 1) - math.lgamma(n - k + 2)) / math.log(2) - 1e-9)
            f.write("%d %.6g\n" % (k, lb / n))
    png = os.path.join(outdir, "comparisons.png")
    curves = ", ".join('"%s" using 1:%d with linespoints lw 2 pt %d ps 1.3 title "%s"' %
                       (dat, i + 2, i + 1, m) for i, m in enumerate(methods))
    script = """
set terminal pngcairo size 1000,640 noenhanced font ",11"
set output "%s"
set title "Comparisons per item against k, n = %d random keys"
set logscale x
set logscale y
set yrange [0.8:*]
set xlabel "k"
set ylabel "comparisons / n"
set key top left box opaque
set grid
set datafile missing "nan"
plot %s, "%s" using 1:2 with lines dashtype 2 lw 2 title "lower bound"
""" % (png, n, curves, lower)
    try:
        subprocess.run(["gnuplot"], input=script, text=True, check=True)
    except FileNotFoundError:
        print("informe.py: gnuplot not found, so %s is not drawn (Debian's gnuplot-nox draws it),"
              " but the tables are in %s" % (png, os.path.join(outdir, "tables.md")),
              file=sys.stderr)
        return None
    return png


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    outdir = sys.argv[1]
    context, entries = load(sys.argv[2:])
    os.makedirs(outdir, exist_ok=True)
    res, heap = partial_results(entries), heap_results(entries)
    n = max(nn for (_, nn, _, _) in res)
    parts = ["Run %s on %s CPUs at %s MHz (as Google Benchmark reports them)." % (
        context.get("date", "?"), context.get("num_cpus", "?"), context.get("mhz_per_cpu", "?"))]
    parts.append("### Time, n = %d random keys (ratio to the faster standard method)\n\n%s" %
                 (n, time_table(res, "random", n)))
    parts.append("### Comparisons per item, n = %d random keys (ratio to the lower bound)\n\n%s" %
                 (n, comparison_table(res, "random", n)))
    parts.append("### quicksortParcial against the analysis, n = %d random keys\n\n%s" %
                 (n, quicksort_analysis_table(res, n)))
    for shape in SHAPES[1:]:
        parts.append("### Time, n = %d %s keys (ratio to the faster standard method)\n\n%s" %
                     (n, shape.replace("_", " "), time_table(res, shape, n)))
        parts.append("### Comparisons per item, n = %d %s keys\n\n%s" %
                     (n, shape.replace("_", " "), comparison_table(res, shape, n)))
    for shape in HARD:
        if any(s == shape and nn == n for (s, nn, _, _) in res):
            parts.append("### Hard input, n = %d %s keys\n\n%s" %
                         (n, shape.replace("_", " "), hard_table(res, shape, n)))
    parts.append("### Heap\n\n%s" % heap_table(heap))
    report = targets(res, heap, n) + hard_targets(res, n)
    parts.append("### Targets\n\n" + "\n".join("- " + r for r in report))
    with open(os.path.join(outdir, "tables.md"), "w") as f:
        f.write("\n\n".join(parts) + "\n")
    plot(res, n, outdir)
    print("\n".join(report))


if __name__ == "__main__":
    main()
