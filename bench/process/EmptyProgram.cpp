// Nothing but a process start on the client's shared libraries: linked to the same libraries, it loads
// and relocates them and exits. The floor under every start-up figure of the client.
int main()
{
    return 0;
}
