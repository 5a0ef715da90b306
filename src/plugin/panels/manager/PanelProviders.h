#pragma once

// The providers of panels: every provider of the panel service registers its panels as the panel manager starts and
// lets go of them as it shuts down.

void RegisterProvidedPanels();
void UnregisterProvidedPanels();
