// The check of a pitch typed into a dialog.
#pragma once

// True for a pitch above 0; otherwise says so in an error box and gives false.
bool AcceptPitch(double pitch);
