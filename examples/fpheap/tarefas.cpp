// FPHeap: a to-do list ordered by deadline, whose entries are reached through their handles to
// bring one forward or to drop one, and taken out soonest first.
#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include "ordenacaointerna/heap/FPHeap.h"

int main() try {
  using Tarefa = std::pair<int, std::string>;  // deadline (day of the month), name
  cap4_ordenacaointerna::FPHeap<Tarefa> tarefas;
  const auto relatorio = tarefas.insere({30, "relatorio"});
  tarefas.insere({12, "email"});
  const auto reuniao = tarefas.insere({18, "reuniao"});
  tarefas.insere({25, "revisao"});

  tarefas.diminuiChave(relatorio, {5, "relatorio"});  // due sooner now: it moves to the front
  tarefas.remove(reuniao);                            // cancelled
  std::cout << "first: " << tarefas.min().second << '\n';
  while (!tarefas.vazia()) {
    const Tarefa t = tarefas.retiraMin();
    std::cout << t.first << ' ' << t.second << '\n';
  }
  std::cout << "relatorio still there: " << (tarefas.contem(relatorio) ? "yes" : "no") << '\n';
} catch (const std::exception& e) {
  // FPHeap throws on misuse (std::out_of_range, std::invalid_argument) and when it cannot grow.
  std::cerr << e.what() << '\n';
  return 1;
}
// Writes:
//   first: relatorio
//   5 relatorio
//   12 email
//   25 revisao
//   relatorio still there: no
