/*
 * Ties each window name to a factory that builds the matching window; nothing is created until the
 * factory is called. Every lambda and every window it makes holds the context by reference, so the
 * context must outlive them all.
 */
#include "routing_windows.h"

#include "matrix.h"
#include "matrix_in_name.h"
#include "matrix_io.h"
#include "mode.h"
#include "source_window.h"

namespace velmora {

void registerRoutingWindows(AppContext& context)
{
    context.windows.addFactory("Matrix", [&context] { return new Matrix(context); });
    context.windows.addFactory("MatrixInName", [&context] { return new MatrixInName(context); });
    context.windows.addFactory("MatrixIO", [&context] { return new MatrixIO(context); });
    context.windows.addFactory("MatrixSource", [&context] { return new MatrixSource(context); });
    context.windows.addFactory("MatrixSourcePIP", [&context] { return new MatrixSourcePIP(context); });
    context.windows.addFactory("Mode", [&context] { return new Mode(context); });
}

} // namespace velmora
