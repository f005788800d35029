#include <cstdio>
int main() { std::puts("q7host"); return 0; }
