// A consumer's own shared library, which uses ordenacaointerna inside.
#ifndef CONSUMIDOR_TAREFAS_H
#define CONSUMIDOR_TAREFAS_H

#include <string>

// Partially sorts six tasks of its own item type by priority, then runs a small heap session;
// returns what it found, one line each.
std::string planejaTarefas();

#endif
