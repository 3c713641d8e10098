#!/usr/bin/env bash
# ordenaParcial's benchmark grid, built at -O2 and at -O3, run at each level in turn on one core,
# and its report on both runs:
#
#   bench/grade_ordenaparcial.sh [--documento] [--smoke] [grid arguments ...]
#
# The grid's arguments (--n=, --tipos=, --formas=, --concorrentes=, --repeticoes=) pass to both
# programs (bench/GradeOrdenaParcial.cpp); --smoke runs n = 1000 on three shapes once. The runs
# go to build/bench/grade/O2.json and O3.json (ORDENACAOINTERNA_GRADE_SAIDA changes the folder),
# on the core ORDENACAOINTERNA_GRADE_NUCLEO names (the last one by default); the report goes to
# standard output, and with --documento also into docs/benchmarks.md, between its ordenaParcial
# markers, with the plot docs/ordenaParcial.png. Figures are worth taking only on a quiet machine:
# the script prints the load average before each run.
set -euo pipefail
cd "$(dirname "$0")/.."

documento=0
argumentos=()
for a in "$@"; do
  if [ "$a" = --documento ]; then
    documento=1
  else
    argumentos+=("$a")
  fi
done
saida=${ORDENACAOINTERNA_GRADE_SAIDA:-build/bench/grade}
nucleo=${ORDENACAOINTERNA_GRADE_NUCLEO:-$(($(nproc) - 1))}
mkdir -p "$saida"

cmake --preset bench > /dev/null
cmake --build build/bench --target ordenaparcial_grade_O2 ordenaparcial_grade_O3

for nivel in O2 O3; do
  echo "== -$nivel on core $nucleo; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  inicio=$(date +%s)
  taskset -c "$nucleo" "build/bench/bench/ordenaparcial_grade_$nivel" "${argumentos[@]}" \
    --saida="$saida/$nivel.json"
  echo "== -$nivel took $(($(date +%s) - inicio)) s"
done

informe=(python3 bench/informe_ordenaparcial.py)
if [ "$documento" = 1 ]; then
  informe+=(--documento docs/benchmarks.md --grafico docs/ordenaParcial.png)
fi
"${informe[@]}" "$saida/O2.json" "$saida/O3.json"
