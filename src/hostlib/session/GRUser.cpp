/*
 * Gives out one shared GRUser, built on the first call to Instance.
 */
#include "hostlib/session/GRUser.h"

GRUser& GRUser::Instance()
{
    static GRUser instance;
    return instance;
}
