#pragma once

/// How far a waybill or a delivery scene has got.
enum class GamePhase { START, END };
