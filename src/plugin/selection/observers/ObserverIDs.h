/*
 * Numbers the implementations of the default selection and of the selection observers, each typed
 * by its interface, so that registrations and add-ins name the same one.
 */
#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/selection/IDefaultCSB.h"

inline constexpr ImplementationOf<IDefaultCSB> kDefaultCSBImpl{504};
inline constexpr ImplementationOf<IObserver> kCSBObserverImpl{67352};
inline constexpr ImplementationOf<IObserver> kDefaultAttributeObserverImpl{67357};
inline constexpr ImplementationOf<IObserver> kContextBarLayoutSelectionObserverImpl{137403};
inline constexpr ImplementationOf<IObserver> kPresenceSelectionObserverImpl{137437};
