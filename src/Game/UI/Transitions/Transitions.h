#pragma once

// Every transition of the overlays and windows, by kind.

// Overlay transitions (an Overlay drives them).
#include "Game/UI/Transitions/JackpotTransition.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/RewardOverlayTransitions.h"
// The level-done advert's (LevelDoneAdTransition) and the piggy bank's
// (DoggyBankLevelTransition) transitions are listed here with their overlays.

// Animator transitions (a UiTransition played by state name).
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WindowContentTransitions.h"

// Owner-driven transitions: JackpotButtonContainerTransition, in JackpotTransition.h.
