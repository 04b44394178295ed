#pragma once
// The end of a draw, told to the player wherever they are in the shop: a chime and a tip with
// the house share now waiting at the stage.
namespace Mirvane {

void AnnounceDrawResult(float share);

}  // namespace Mirvane
