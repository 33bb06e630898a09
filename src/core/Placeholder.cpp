namespace game {
}
