#pragma once

// Every transition of the overlays and windows, by kind.

// Overlay transitions (an Overlay drives them).
#include "Game/UI/Transitions/DoggyBankLevelTransition.h"
#include "Game/UI/Transitions/JackpotTransition.h"
#include "Game/UI/Transitions/LevelDoneAdTransition.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/OverlayTransition.h"
#include "Game/UI/Transitions/RewardOverlayTransitions.h"

// Animator transitions (a UiTransition played by state name).
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WindowContentTransitions.h"
#include "Game/UI/Transitions/WithImageItemTransition.h"

// Owner-driven transitions: JackpotButtonContainerTransition, in JackpotTransition.h.
#include "Game/UI/Transitions/EventWindowTransitions.h"
#include "Game/UI/Transitions/WithImageItemTransitionController.h"
