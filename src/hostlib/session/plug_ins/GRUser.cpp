/*
 * Builds the one shared instance on the first call to it.
 */
#include "hostlib/session/plug_ins/GRUser.h"

GRUser& GRUser::Instance()
{
    static GRUser instance;
    return instance;
}
