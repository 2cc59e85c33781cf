// The installer comes in its own change; until then it ends at once.
int main() { return 0; }
