// How the program's process keeps freed memory, set once at its start before
// any other thread runs. Every capture fills several fresh buffers of
// megabytes (the drawing, its copy, the pixels); by default the C library
// hands such memory back to the system when it is freed and faults it in
// page by page when it is taken again, which under load costs far more than
// the capture itself.
#pragma once

namespace shell {

// One heap for all threads, keeping up to 64 MiB of freed memory for reuse
// (with the GNU C library; elsewhere nothing). Call it first in main.
void KeepFreedMemory();

}  // namespace shell
