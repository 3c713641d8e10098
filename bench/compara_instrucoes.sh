#!/usr/bin/env bash
# The instructions of each operation of bench/instrucoes.cpp, under callgrind, in two trees of
# the library (an earlier version's and this one), less the instructions of making the items:
#
#   bench/compara_instrucoes.sh ARVORE_ANTIGA ARVORE_NOVA
#
# Each tree is built in Release into its build/instrucoes folder first. Prints one line per case:
# the two counts and their ratio. Callgrind counts instructions, not time, so the figures repeat
# exactly for the same binaries and inputs, whatever else the machine is doing.
set -euo pipefail
antiga=$(realpath "$1")
nova=$(realpath "$2")
fonte=$(realpath "$(dirname "$0")/instrucoes.cpp")
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
for arvore in "$antiga" "$nova"; do
  cmake -S "$arvore" -B "$arvore/build/instrucoes" -DCMAKE_BUILD_TYPE=Release \
    -DORDENACAOINTERNA_TESTS=OFF -DORDENACAOINTERNA_BENCHMARKS=OFF -DORDENACAOINTERNA_DOCS=OFF \
    -DORDENACAOINTERNA_PROGRAMS=OFF > /dev/null
  cmake --build "$arvore/build/instrucoes" --target ordenacaointerna > /dev/null
done
g++ -std=c++17 -O3 -DNDEBUG -I"$antiga" "$fonte" "$antiga/build/instrucoes/libordenacaointerna.a" -o "$pasta/antiga"
g++ -std=c++17 -O3 -DNDEBUG -I"$nova" "$fonte" "$nova/build/instrucoes/libordenacaointerna.a" -o "$pasta/nova"
conta() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 | awk '/Collected/ {print $4}'; }
casos=("selecaoParcial 3000 100 1" "insercaoParcial 100000 10 1" "insercaoParcial 20000 1000 2"
  "insercaoParcial2 100000 10 1" "insercaoParcial2 20000 1000 2" "heapsortParcial 100000 1000 1"
  "heapsortParcial 100000 50000 2" "quicksortParcial 100000 10 1" "quicksortParcial 100000 1000 2"
  "quicksortParcial 100000 50000 3" "quicksortParcial 100000 100000 4" "poucas 100000 50000 5"
  "tevosortParcial 100000 10 1" "tevosortParcial 100000 1000 2" "tevosortParcial 100000 100000 3"
  "encontraPivo 100000 50000 1" "tubos 20000 10 1" "tubos 20000 20000 1"
  "tubosSelecao 20000 10000 1" "heap 100000 0 1")
printf '%-34s %14s %14s %8s\n' caso antiga nova razao
for caso in "${casos[@]}"; do
  read -r operacao n k semente <<< "$caso"
  a=$(( $(conta "$pasta/antiga" "$operacao" "$n" "$k" "$semente") - $(conta "$pasta/antiga" nada "$n" "$k" "$semente") ))
  b=$(( $(conta "$pasta/nova" "$operacao" "$n" "$k" "$semente") - $(conta "$pasta/nova" nada "$n" "$k" "$semente") ))
  awk -v caso="$caso" -v a="$a" -v b="$b" 'BEGIN { printf "%-34s %14d %14d %8.4f\n", caso, a, b, b / a }'
done
