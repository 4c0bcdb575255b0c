// Placeholder until the window layer provides the entry shim.
int main() { return 0; }
