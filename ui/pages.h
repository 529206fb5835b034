#pragma once

namespace stavemere {

class Program;

// Teaches the program's window registry how to make each page and the about box. Called
// once, before the program starts.
void RegisterPages(Program& program);

} // namespace stavemere
