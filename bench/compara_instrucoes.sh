#!/usr/bin/env bash
# The instructions of each operation of bench/instrucoes.cpp, under callgrind, in two trees of
# the library (an earlier version's and this one), less the instructions of making the items, at
# -O2 and at -O3:
#
#   bench/compara_instrucoes.sh ARVORE_ANTIGA ARVORE_NOVA
#
# Each tree is built into its build/instrucoes-O2 (RelWithDebInfo: -O2, the level distributions
# build with) and build/instrucoes-O3 (Release) folders first, and bench/instrucoes.cpp with it at
# the same level. A tree from before the library moved under ordenacaointerna/ (1.1.0 has heap/,
# items/ and partialsort/ at its top) is reached through a folder of that name that points at it.
# Prints one line per level and case: the two counts and their ratio. Callgrind counts
# instructions, not time, so the figures repeat exactly for the same binaries and inputs, whatever
# else the machine is doing.
set -euo pipefail
antiga=$(realpath "$1")
nova=$(realpath "$2")
fonte=$(realpath "$(dirname "$0")/instrucoes.cpp")
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
declare -A tipoDoNivel=([O2]=RelWithDebInfo [O3]=Release)
for nivel in O2 O3; do
  for arvore in "$antiga" "$nova"; do
    cmake -S "$arvore" -B "$arvore/build/instrucoes-$nivel" -DCMAKE_BUILD_TYPE="${tipoDoNivel[$nivel]}" \
      -DORDENACAOINTERNA_TESTS=OFF -DORDENACAOINTERNA_BENCHMARKS=OFF -DORDENACAOINTERNA_DOCS=OFF \
      -DORDENACAOINTERNA_PROGRAMS=OFF > /dev/null
    cmake --build "$arvore/build/instrucoes-$nivel" --target ordenacaointerna > /dev/null
  done
done
for lado in antiga nova; do
  arvore=${!lado}
  inclusoes=(-I"$arvore")
  if [[ ! -d "$arvore/ordenacaointerna" ]]; then
    mkdir -p "$pasta/raiz-$lado"
    ln -s "$arvore" "$pasta/raiz-$lado/ordenacaointerna"
    inclusoes+=(-I"$pasta/raiz-$lado")
  fi
  for nivel in O2 O3; do
    g++ -std=c++17 "-$nivel" -DNDEBUG "${inclusoes[@]}" "$fonte" \
      "$arvore/build/instrucoes-$nivel/libordenacaointerna.a" -o "$pasta/$lado-$nivel"
  done
done
conta() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 | awk '/Collected/ {print $4}'; }
casos=("selecaoParcial 3000 100 1" "insercaoParcial 100000 10 1" "insercaoParcial 20000 1000 2"
  "insercaoParcial2 100000 10 1" "insercaoParcial2 20000 1000 2" "heapsortParcial 100000 1000 1"
  "heapsortParcial 100000 50000 2" "quicksortParcial 100000 10 1" "quicksortParcial 100000 1000 2"
  "quicksortParcial 100000 50000 3" "quicksortParcial 100000 100000 4" "poucas 100000 50000 5"
  "tevosortParcial 100000 10 1" "tevosortParcial 100000 1000 2" "tevosortParcial 100000 100000 3"
  "encontraPivo 100000 50000 1" "tubos 20000 10 1" "tubos 20000 20000 1"
  "tubosSelecao 20000 10000 1" "heap 100000 0 1")
printf '%-6s %-34s %14s %14s %8s\n' nivel caso antiga nova razao
for nivel in O2 O3; do
  for caso in "${casos[@]}"; do
    read -r operacao n k semente <<< "$caso"
    a=$(( $(conta "$pasta/antiga-$nivel" "$operacao" "$n" "$k" "$semente") - $(conta "$pasta/antiga-$nivel" nada "$n" "$k" "$semente") ))
    b=$(( $(conta "$pasta/nova-$nivel" "$operacao" "$n" "$k" "$semente") - $(conta "$pasta/nova-$nivel" nada "$n" "$k" "$semente") ))
    awk -v nivel="-$nivel" -v caso="$caso" -v a="$a" -v b="$b" \
      'BEGIN { printf "%-6s %-34s %14d %14d %8.4f\n", nivel, caso, a, b, b / a }'
  done
done
